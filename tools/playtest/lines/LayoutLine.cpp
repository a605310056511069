/*
 * Has the layout on the screen surveyed under a view name given by the script.
 */
#include "engine/core/Errors.h"
#include "engine/render/Screen.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/layout/LayoutCheck.h"

namespace scrap {
namespace {

/// Reports to the layout check that runs, or else makes each finding an error.
void Layout(Driver& driver, ScriptWords& words) {
    driver.Start();
    // The size is part of the name, so that one view at two screen sizes is listed twice, as "shop
    // 1080x1920" and "shop 1920x1080".
    const std::string view =
        fmt::format("{} {}x{}", words.IsEmpty() ? "view" : words.Rest(), Screen::Width(), Screen::Height());
    if (LayoutCheck* check = LayoutCheck::Current()) {
        check->Survey(driver, view);
        return;
    }
    // Lives for this one line, so its figures hold this survey's findings and no earlier ones.
    LayoutCheck alone;
    alone.Survey(driver, view);
    Json figures = Json::Members{};
    alone.AddFigures(figures);
    for (const char* list : LayoutCheck::lists) {
        for (const Json& entry : figures.At(list).At("list").AsArray()) {
            Errors::Report(fmt::format("{}: {}", list, entry.Dump()));
        }
    }
}

const ScriptLines lines{{"layout [VIEW]", Layout}};

}  // namespace
}  // namespace scrap
