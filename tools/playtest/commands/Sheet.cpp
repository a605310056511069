/*
 * Draws the named models and sprites on one picture and saves it. Names are expanded after the
 * driver has started, and the count in the figures is of the expanded names, not of the lines
 * given.
 */
#include <sstream>

#include "engine/core/Lists.h"
#include "engine/render/Model.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/sheet/ModelSheet.h"

namespace scrap {
namespace {

/// Each line is a prefix of models' names, or else one model with colour swaps, or a sprite.
std::vector<std::string> ExpandNames(const std::string& lines) {
    std::vector<std::string> names;
    std::istringstream stream(lines);
    for (std::string line; std::getline(stream, line);) {
        const std::vector<std::string> matches = Model::Names(line);
        // A line with no match is kept as it stands, and the insert below then adds nothing; a
        // line with three matches adds those three and not itself.
        if (matches.empty()) names.push_back(line);
        names.insert(names.end(), matches.begin(), matches.end());
    }
    if (names.empty()) throw DataError("name the models to show");
    return names;
}

void Sheet(Driver& driver, const Command::Values& values, Json& figures) {
    // The options are changed before Start, so that the game starts with no scene and without
    // waiting for a player.
    driver.options.scene.clear();
    driver.options.waitForPlayer = false;
    driver.Start();
    const std::vector<std::string> names = ExpandNames(values.at("models..."));
    const SheetView view{ScriptWords(values.at("--yaw")).Float(), ScriptWords(values.at("--pitch")).Float()};
    DrawModelSheet(driver.GetGraphics(), names, view).SavePng(values.at("file"));
    figures["models"] = Count(names);
}

const Command sheet{"sheet",
                    "Draws a contact sheet of models and sprites",
                    {{"file", "The picture to write", "sheet.png"},
                     {"models...", "Names of models or their beginnings, or names of sprites", ""},
                     {"--yaw", "Degrees round from the models' front", "30"},
                     {"--pitch", "Degrees above the horizon", "35"}},
                    Sheet};

}  // namespace
}  // namespace scrap
