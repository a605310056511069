/*
 * Measures what one location costs, either in computing per simulated frame or in drawing per
 * offscreen frame. Both ways first open the location with all its tiles, let it play for a while,
 * and then tour the same kind of stops, calling GoTo before anything is measured at a stop. The
 * times gather in Samples, and their summaries are written into the caller's Json.
 */
#include "playtest/bench/LocationBench.h"

#include "engine/core/Lists.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/ui/Canvas.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/bench/Samples.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"

namespace scrap {
namespace {

/// A small location is toured again until it has given this many stops.
constexpr int leastStops = 20;
/// At each stop the player runs one small circle.
constexpr int framesPerStop = 60;
// Played after each opening, so that the first frames of a location stay out of the samples.
constexpr float settleTime = 4;
/// The level of a new game.
constexpr int defaultQuality = 1;

}  // namespace

void LocationBench::MeasurePlay(Json& figures) {
    Samples load;
    // This is one sample, so its median is the sample itself. It is computing time of this thread,
    // and includes opening the tiles.
    load.MeasureComputing([this] { Open(); });
    driver.Play(settleTime);

    Samples frames;
    Samples labels;
    // The stops are positions listed once before the loop, so they still hold when GoTo has to
    // load the location again.
    for (const Vector3& stop : Stops()) {
        GoTo(stop);
        // A circle may lead through a door; it is cut short then, and the next GoTo brings the
        // player back.
        for (int frame = 0; frame < framesPerStop && !Staging::Loader().IsLoading(); ++frame) {
            const float angle = 2 * pi * static_cast<float>(frame) / framesPerStop;
            driver.HoldStick({std::cos(angle), std::sin(angle)});
            frames.MeasureComputing([this] { driver.Step(); });
            // Placing the labels of the world once more, as the frame just did.
            labels.MeasureComputing([] { Canvas::GiveWayAll(); });
        }
        driver.HoldStick({});
    }
    figures["tiles"] = Staging::Location().AllLocationTiles().Count();
    figures["load_ms"] = std::round(load.Median());
    figures["sim_ms"] = frames.Median();
    figures["sim_p99_ms"] = frames.Quantile(0.99);
    figures["sim_max_ms"] = frames.Longest();
    figures["labels_ms"] = labels.Median();
}

void LocationBench::MeasureDrawing(Json& figures) {
    Open();
    driver.Play(settleTime);

    DrawTour(Quality::lowestLevel, "render_lowest", figures);
    DrawTour(defaultQuality, "render_default", figures);
    // Each tour overwrites "draws" and "triangles", so this one comes last to leave those of the
    // highest level.
    DrawTour(Quality::highestLevel, "render", figures);
}

void LocationBench::DrawTour(int quality, const std::string& name, Json& figures) {
    Graphics& graphics = driver.GetGraphics();
    Samples elapsed;
    Samples computing;
    FrameStats most;
    for (const Vector3& stop : Stops()) {
        GoTo(stop);
        Quality::SetLevel(quality);
        FrameStats stats;
        // One draw gives both times. The computing time adds up all threads, so it can exceed the
        // elapsed time.
        computing.MeasureAllThreads([&] { elapsed.MeasureElapsed([&] { stats = graphics.DrawOffscreen(); }); });
        // The two maxima are separate and may come from different stops.
        most = {std::max(most.draws, stats.draws), std::max(most.triangles, stats.triangles)};
    }
    figures[name + "_ms"] = elapsed.Median();
    figures[name + "_cpu_ms"] = computing.Median();
    figures["draws"] = most.draws;
    figures["triangles"] = most.triangles;
}

void LocationBench::Open() {
    const auto hasLoaded = [] { return !Staging::Loader().IsLoading(); };
    // A load that is already under way is played out before the next one is asked for.
    driver.PlayUntil(hasLoaded);
    Staging::Loader().LoadLocation(key);
    if (!driver.PlayUntil(hasLoaded)) throw std::runtime_error(NameOf(key) + " does not finish loading");
    Staging::OpenAllTiles(driver);
}

std::vector<Vector3> LocationBench::Stops() const {
    std::vector<Vector3> stops;
    for (const auto& [tileKey, tile] : Staging::Location().AllLocationTiles()) {
        if (tile->PlayerSpawnPoint()) stops.push_back(tile->PlayerSpawnPoint()->Position());
    }
    if (stops.empty()) stops.push_back(Staging::Player().Position());
    // Goes round the list as it grows: with 3 stops, the fourth copies the first, and so on up to
    // 20. It needs at least one stop to copy, which the line above provides.
    for (int again = 0; Count(stops) < leastStops; ++again) stops.push_back(Vector3(stops[again]));
    return stops;
}

void LocationBench::GoTo(Vector3 stop) {
    // The last circle may have led through a door.
    if (Staging::Loader().IsLoading() || Staging::Loader().curLocationKey != key) {
        Open();
        driver.Play(settleTime);
    }
    const Object* ratePopupClose = Scenes::FindObject("RatePopup/Close");
    if (ratePopupClose && ratePopupClose->IsActive()) driver.Tap("RatePopup/Close");
    Staging::Player().playerDamagable->IsGoodMode = true;
    Staging::Teleport(driver, stop);
}

}  // namespace scrap
