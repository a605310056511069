/*
 * Runs one chosen subcommand against a `Driver` and prints the figures it gathered as JSON.
 * Parsing has to come first, as it fills the options from which the driver is built. Unless
 * parsing ends the run early, the exit code is 1 once an error was counted, else 0.
 */
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

using namespace scrap;

int main(int argc, char** argv) {
    // Answers and error lines then come out in the order in which they happened.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    DriverOptions options;
    std::string seed = "1";
    CommandLine commandLine("playtest", "Plays the real game without a window, at a fixed step.");
    commandLine.AddLaunchOptions(options);
    commandLine.Add("--seed", seed, "The seed of all randomness");
    commandLine.Add("--now", options.now, "The local time at the start");

    std::map<std::string, Command::Values> values;
    for (const auto& [name, command] : Command::All()) {
        CommandLine subcommand = commandLine.AddSubcommand(name, command->help);
        for (const Command::Option& option : command->options) {
            // The assignment hands over the entry in `values` itself, so the default stands there
            // unless parsing overwrites it.
            subcommand.Add(option.name, values[name][option.name] = option.defaultValue, option.help);
        }
    }
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    const std::string chosen = commandLine.ChosenSubcommand();
    Json figures = Json::Members{};
    try {
        // Inside the `try`, so that the figures are printed even after an exception.
        options.seed = ScriptWords(seed).Int();
        Driver driver(options);
        Command::All().at(chosen)->run(driver, values[chosen], figures);
    } catch (const std::exception& error) {
        Errors::Report(error.what());
    }
    figures["errors"] = Errors::Count();
    fmt::print("{}\n", figures.Dump());
    return Errors::Count() == 0 ? 0 : 1;
}
