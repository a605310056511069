#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "engine/scene/Scene.h"

namespace scrap {

class Graphics;
class Surface;

struct DriverOptions : LaunchOptions {
    /// The local time at the first start.
    std::string now = "2026-01-01T12:00:00";
    /// Texts that are in the store before the first start.
    std::map<std::string, std::string> records;
    /// Runs at every start before any of the game: the place for `Content::Put` and `Store::SetInt`.
    std::function<void()> prepare;
    /// Whether a start plays on until the player has control, or only until the main scene is there.
    bool waitForPlayer = true;
};

/// Plays the real game from outside, at a fixed step and without a window. With no save folder it uses a temporary
/// one. What it cannot do throws; in a script, that and a failed expectation are reported to `Errors`.
class Driver {
public:
    static constexpr float frameTime = 1.0f / 60;

    explicit Driver(DriverOptions startOptions = {});
    ~Driver();

    /// Read at every start.
    DriverOptions options;
    /// Runs after every frame, with the milliseconds that the game took for it.
    std::function<void(double)> afterFrame;

    // The run

    /// Does nothing while the game runs. Playing and script lines start it by themselves.
    void Start();
    void Quit();
    /// Quits, lets the clock run on, and starts again on the same save.
    void Restart(double secondsAway = 0);
    /// Moves the device's clock, which otherwise follows the frames.
    void ShiftClock(double seconds);

    void Step(int frames = 1);
    void Play(float seconds);
    /// Plays until `condition` holds; false when it did not within the time.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Script lines as docs/playtest.md lists them; `source` names them in reports.
    void RunScript(std::string_view script, std::string_view source = "script");

    // As a player

    /// Holds the stick until told otherwise; zero lets go.
    void HoldStick(Vector2 value);
    void Stick(Vector2 value, float seconds);
    /// A real press and release where a widget or a thing in the world shows, whatever may cover it.
    void Tap(Object& target);
    void Tap(std::string_view path) { Tap(FindObject(path)); }
    /// In pixels, as `Input` counts them.
    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to, float seconds);
    void PressKey(std::string_view name, float seconds = 0);

    // Looking

    /// By a path that may skip levels, as `Scenes::FindObject` takes it.
    static Object& FindObject(std::string_view path);
    /// The first `T` on or below the object at `path`; with no path, in any scene.
    template <class T>
    static T& Find(std::string_view path = {}) {
        T* found = path.empty() ? Scenes::FindComponent<T>() : FindObject(path).GetComponentInChildren<T>();
        if (!found) ThrowNotFound(typeid(T), path);
        return *found;
    }
    /// An inspected field such as "Damagable.curHp" or "Object.position.y".
    static Json Get(std::string_view path, std::string_view field);
    static Vector2 ScreenPointOf(Object& target);

    void SetScreenSize(Vector2Int size);
    /// Draws offscreen; the first call sets that up.
    Graphics& GetGraphics();
    void Screenshot(const std::string& file);

    /// Counted over all starts.
    std::int64_t Frames() const { return frames; }
    double GameSeconds() const { return static_cast<double>(frames) * frameTime; }
    /// Sums up the store and the pose and activity of every object.
    static std::string StateHash();

private:
    [[noreturn]] static void ThrowNotFound(const std::type_info& type, std::string_view path);

    void PrepareRun();

    std::filesystem::path temporaryFolder;
    /// Made at the first drawing. It outlives the runs, whose pictures it holds.
    std::unique_ptr<Surface> surface;
    std::optional<Application> application;
    Vector2Int screenSize{540, 960};
    std::int64_t frames = 0;
    std::int64_t clockShift = 0;
    int starts = 0;
};

/// What the game has mixed since the program began, as the `mix` script line gives it.
Json MixFigures();

}  // namespace scrap
