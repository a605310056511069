/*
 * Starts the game, runs the content checks in the order of their names, and records what the
 * survey gathered.
 */
#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/content/ContentCheck.h"

namespace scrap {
namespace {

void CheckContent(Driver& driver, const Command::Values&, Json& figures) {
    figures["locations"] = 0;
    figures["tiles"] = 0;
    ContentSurvey survey;
    driver.Start();
    survey.AddLoadedObjects();
    for (const auto& check : ContentCheck::All()) {
        Errors::Guard({}, [&] { check.second(driver, survey, figures); });
    }
    // Taken before the remaining prefabs are built, so a component used only in those counts as
    // unused.
    figures["unused_components"] = survey.UnusedComponents();
    survey.CheckRemainingPrefabs();
}

const Command content{"content", "Loads all content and checks it", {}, CheckContent};

}  // namespace
}  // namespace scrap
