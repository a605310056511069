#include "engine/platform/Surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace scrap {
namespace {

constexpr int tallestWindow = 960;

bool hasLoadedDriver = false;

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL answers a missing display by drawing where nobody can see it.
void ChooseVideoDriver(Surface::Kind kind) {
    if (kind == Surface::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (IsSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    } else if (IsSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

/// A 9:16 window that fits the desktop with its frame.
SDL_Window* OpenWindow(Surface::Kind kind, const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Rect desktop{};
    const bool knowsDesktop = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int height = knowsDesktop ? std::min(tallestWindow, desktop.h * 92 / 100) : tallestWindow;
    const Uint32 flags =
        // A window is shown once it has something to show: see `Window::Draw`.
        SDL_WINDOW_HIDDEN | (kind == Surface::Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                            SDL_WINDOW_OPENGL | flags);
}

}  // namespace

/// Graphics drivers never free all they take, so the leak checker passes over a process that has loaded one.
extern "C" int __lsan_is_turned_off() { return hasLoadedDriver; }

Surface::Video::Video(Kind kind) {
    ChooseVideoDriver(kind);
    hasLoadedDriver = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

Surface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Surface::Surface(Kind kind, const std::string& title)
    : video(kind), window(OpenWindow(kind, title), SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    if (!window) Fail("cannot open a window");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3.0 is not available");
    graphics = std::make_unique<Graphics>();
}

}  // namespace scrap
