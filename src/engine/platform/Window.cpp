/*
 * Connects an SDL window to the engine. ReadInput empties SDL's event queue into Input and reports
 * whether the window is still open; Draw renders a frame and swaps it in. Mouse and finger
 * positions are turned into pixels from the bottom left, using the size that MeasureScreen last
 * gave to Screen. Haptic pulses arrive through a subscription and drive the motor, if there is
 * one.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace scrap {
namespace {

/// By place on the keyboard, so that WASD lies the same in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // SDL calls these two "Return" and "Keypad Enter", so they are matched by hand, as is the Back
    // button. Other keys are looked up by SDL's name, and one without a namesake in Key gives
    // nothing.
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) return Key::Enter;
    if (code == SDL_SCANCODE_AC_BACK) return Key::Escape;
    return ParseEnum<Key>(SDL_GetScancodeName(code));
}

// Null when there is no motor or it cannot be opened. SDL plays a simple rumble only after the
// rumble has been initialized.
SDL_Haptic* OpenMotor() {
    const bool hasOne = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0;
    SDL_Haptic* motor = hasOne ? SDL_HapticOpen(0) : nullptr;
    if (motor) SDL_HapticRumbleInit(motor);
    return motor;
}

// The strength runs from 0 to 1.
struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticType type) {
    switch (type) {
        case HapticType::Light:
            return {0.3f, 20};
        case HapticType::Medium:
            return {0.6f, 40};
        case HapticType::Heavy:
            return {1, 80};
        case HapticType::Success:
            return {0.5f, 120};
        case HapticType::Failure:
            break;
    }
    // Failure lands here, as would a value outside the enum, so the function returns something on
    // every path.
    return {0.9f, 250};
}

}  // namespace

Window::Window(const std::string& title) : surface(Surface::Kind::Window, title), motor(OpenMotor(), SDL_HapticClose) {
    // A finger must not count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Below this, the interface's smallest texts are no longer readable.
    SDL_SetWindowMinimumSize(surface.Handle(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    Haptics::OnPulse().Subscribe(this, &Window::Vibrate);
    // Measured at once, so that the screen's size is known before the first window event.
    MeasureScreen();
}

bool Window::ReadInput() {
    // SDL is told only when the state differs, not on every frame.
    if (Input::IsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return !isClosed;
}

void Window::Draw() {
    if (SDL_GetWindowFlags(surface.Handle()) & SDL_WINDOW_MINIMIZED) return;
    const FrameStats drawn = surface.GetGraphics().DrawToWindow();
    SDL_GL_SwapWindow(surface.Handle());
    // The window opens on its first picture, the loading screen, rather than on a blank while the game starts.
    constexpr int longestWait = 30;
    // The count rises only while the window is hidden and the frame is blank. After 30 such frames
    // the 31st shows the window anyway, so a game that draws nothing still appears.
    if (!isShown && (drawn.draws > 0 || ++blankFrames > longestWait)) {
        SDL_ShowWindow(surface.Handle());
        isShown = true;
    }
}

// Runs on any window event, since a resize or a move to another display can change the size in
// pixels or the refresh rate. If the display mode cannot be read, the former rate stays.
void Window::MeasureScreen() {
    Vector2Int pixels;
    SDL_GL_GetDrawableSize(surface.Handle(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(surface.Handle()), &mode) == 0) {
        Screen::SetRefreshRate(mode.refresh_rate);
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            isClosed = true;
            break;
        case SDL_WINDOWEVENT:
            MeasureScreen();
            // A release may go to another window once the focus is lost, and the finger or key
            // would then stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedReleaseAll();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPress : Input::FeedRelease;
                feed(Input::mouseFinger, MousePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Input::FeedMove(Input::mouseFinger, MousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::FeedWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, so Input can get several presses
            // in a row for one release.
            if (const auto key = KeyAt(event.key.keysym.scancode)) Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            break;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids can be any number, while Input gets a small one: the place in this list. If
    // ids 71 and 94 hold places 0 and 1 and 71 lifts, 94 keeps 1 and the next finger takes 0. The
    // list grows only when no place is free.
    auto place = std::find(fingers.begin(), fingers.end(), touch.fingerId);
    if (place == fingers.end()) place = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (place == fingers.end()) place = fingers.emplace(place);
    *place = touch.fingerId;

    const int finger = static_cast<int>(place - fingers.begin());
    // SDL gives touches as shares of the window from the top: 0.25 on a screen 800 pixels high
    // becomes 600 from the bottom.
    const Vector2 point = Vector2(touch.x, 1 - touch.y) * Vector2(Screen::Size());
    if (event.type == SDL_FINGERDOWN) {
        Input::FeedPress(finger, point);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::FeedMove(finger, point);
    } else {
        Input::FeedRelease(finger, point);
        // Freed only after the release has been fed, which still needs the number.
        place->reset();
    }
}

/// The mouse counts in window units from the top, which on a dense display are larger than pixels.
Vector2 Window::MousePoint(int x, int y) const {
    Vector2Int units;
    SDL_GetWindowSize(surface.Handle(), &units.x, &units.y);
    // In a window of 540 by 960 units with 1080 by 1920 pixels, a click at (135, 240) is first
    // turned to (135, 720) and then scaled to (270, 1440).
    return Vector2(x, units.y - y) / Vector2(units) * Vector2(Screen::Size());
}

void Window::Vibrate(HapticType type) {
    const Rumble rumble = RumbleOf(type);
    if (motor) SDL_HapticRumblePlay(motor.get(), rumble.strength, rumble.milliseconds);
}

std::string UserDataFolder(const std::string& name) {
    // SDL creates the folder if need be and allocates the path, which has to go back through
    // SDL_free. The returned string is a copy.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", name.c_str()), SDL_free);
    if (!path) throw std::runtime_error(std::string("there is no folder to save in; try --save: ") + SDL_GetError());
    return path.get();
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    // A game that draws where nobody looks would wait for ever on a box that nobody closes.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    // Without a parent window, the box can also report that no window could be opened.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace scrap
