#pragma once

#include <string>

#include "engine/core/Tracked.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Surface.h"

union SDL_Event;
struct _SDL_Haptic;

namespace scrap {

/// The game's window with the devices that belong to it: fingers, mouse, keys and the vibration motor.
/// Open it inside a run of the engine, and close it after that run's end.
class Window : public Tracked {
public:
    /// The least size, in points, at which the interface stays readable: two thirds of the size it is laid out for.
    static constexpr Vector2Int smallest{360, 640};

    explicit Window(const std::string& title);

    /// Feeds `Input` with all that happened since the last call; false once the player has closed the window.
    bool ReadInput();
    void Draw();

private:
    void MeasureScreen();
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vector2 MousePoint(int x, int y) const;
    void Vibrate(HapticType type);

    Surface surface;
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> motor;
    /// The device's ids of the fingers that are down, at the place of the small number that `Input` knows each by.
    std::vector<std::optional<std::int64_t>> fingers;
    bool isClosed = false;
    bool isShown = false;
    int blankFrames = 0;
};

/// The folder in which this user's programs keep their data, with `name` below it.
std::string UserDataFolder(const std::string& name);

/// Shows `text` in a box of the desktop's own until the player closes it, for a game started from a launcher that
/// shows no standard error. Without a display, or with SDL's offscreen or dummy video driver, it does nothing.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace scrap
