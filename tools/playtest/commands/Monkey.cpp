/*
 * Runs the random player for a given game time and records how far it got; after an error it also
 * prints the latest actions and the command to repeat them.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace scrap {
namespace {

void RunMonkey(Driver& driver, const Command::Values& values, Json& figures) {
    const std::string& minutes = values.at("--minutes");
    // 10 minutes become 600 seconds.
    const double seconds = ScriptWords(minutes).Number() * 60.0;
    Monkey monkey(driver, driver.options.seed);
    monkey.isVerbose = values.at("--report") == "actions";
    Errors::Guard(nullptr, [&] { monkey.Play(seconds); });

    // These are written before the error count is looked at, so a failed run has its figures too.
    figures["game_seconds"] = TruncateToInt(driver.GameSeconds());
    figures["locations_visited"] = static_cast<int>(monkey.Visited().size());
    figures["map_journeys"] = monkey.MapJourneys();
    if (Errors::Count() == 0) return;

    for (const std::string& action : monkey.LatestActions()) fmt::print("{}\n", action);
    fmt::print("To repeat this failure: playtest monkey --minutes {} --seed {}\n", minutes, driver.options.seed);
    // Runs on the same driver, so the script finds the game as the failure left it.
    if (!values.at("--then").empty()) driver.RunScript(values.at("--then"));
}

const Command monkey{"monkey",
                     "Plays at random in every location, until the time is up or something breaks",
                     {{"--minutes", "Of game time", "10"},
                      {"--report", "\"actions\" lists all that it does", ""},
                      {"--then", "Script lines to run after a failure, such as a screenshot", ""}},
                     RunMonkey};

}  // namespace
}  // namespace scrap
