/*
 * Measures the chosen locations, in play and in drawing, one full pass after the other. Both
 * passes write under the same location entry in the figures, and the peak memory is read between
 * them.
 */
#include <sys/resource.h>

#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/bench/LocationBench.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

std::vector<LocationKey> ChosenLocations(const std::string& name) {
    std::vector<LocationKey> keys;
    for (const LocationKey key : ValuesOf<LocationKey>()) {
        // An empty name takes every location that has a scene; a named one without a scene ends in
        // the error below.
        if (Staging::Loader().HasScene(key) && (name.empty() || name == NameOf(key))) keys.push_back(key);
    }
    if (keys.empty()) throw DataError("there is no location " + name);
    return keys;
}

int PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, so 204800 becomes 200. It is a high-water mark that
    // never falls, so work done earlier stays in it.
    return static_cast<int>(usage.ru_maxrss / 1024);
}

void RunBench(Driver& driver, const Command::Values& values, Json& figures) {
    const std::string& only = values.at("--only");
    if (!only.empty() && only != "play" && only != "drawing") throw DataError("--only takes play or drawing");
    driver.Start();
    const std::vector<LocationKey> keys = ChosenLocations(values.at("--location"));
    const auto measureAll = [&](void (LocationBench::*measure)(Json&)) {
        for (const LocationKey key : keys) (LocationBench(driver, key).*measure)(figures["locations"][NameOf(key)]);
    };

    if (only != "drawing") measureAll(&LocationBench::MeasurePlay);
    // Read before the graphics driver is loaded.
    figures["peak_rss_mb"] = PeakMegabytes();
    if (only != "play") measureAll(&LocationBench::MeasureDrawing);
}

const Command bench{"bench",
                    "Plays each location fully opened, and measures it",
                    {{"--location", "This one alone", ""}, {"--only", "\"play\" or \"drawing\"", ""}},
                    RunBench};

}  // namespace
}  // namespace scrap
