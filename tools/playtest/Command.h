#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/serial/Json.h"

namespace scrap {

class Driver;

/// A subcommand of playtest. Defining one makes it known:
///     const Command monkey{"monkey", "Plays at random", {{"--minutes", "How long", "5"}}, RunMonkey};
struct Command {
    struct Option {
        /// Without dashes it is positional.
        std::string name;
        std::string help;
        std::string defaultValue;
    };
    /// By option name.
    using Values = std::map<std::string, std::string>;
    /// Starts the driver itself and fills in its figures; playtest adds "errors".
    using Function = void (*)(Driver& driver, const Values& values, Json& figures);

    Command(std::string name, std::string help, std::vector<Option> options, Function run)
        : name(std::move(name)), help(std::move(help)), options(std::move(options)), run(run) {
        All().emplace(this->name, this);
    }

    static std::map<std::string, const Command*>& All() {
        static std::map<std::string, const Command*> commands;
        return commands;
    }

    std::string name;
    std::string help;
    std::vector<Option> options;
    Function run;
};

}  // namespace scrap
