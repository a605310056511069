#pragma once

#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace scrap {

struct LaunchOptions;

/// The options of a program or of one of its subcommands. It keeps the slow-to-compile parser in one file.
class CommandLine {
public:
    CommandLine(const std::string& name, const std::string& description);

    /// A name without dashes is a positional argument; one that ends in "..." takes many, a line each.
    void Add(const std::string& name, std::string& value, const std::string& help);
    void AddLaunchOptions(LaunchOptions& options);
    /// A program with subcommands needs exactly one, and takes its own options before or after it.
    CommandLine AddSubcommand(const std::string& name, const std::string& description);

    /// Gives an exit code when the program should end: after the help text, or after one line about a mistake.
    std::optional<int> Parse(int argc, char** argv);
    std::string ChosenSubcommand() const;

private:
    explicit CommandLine(std::shared_ptr<CLI::App> subcommand) : parser(std::move(subcommand)) {}

    std::shared_ptr<CLI::App> parser;
};

}  // namespace scrap
