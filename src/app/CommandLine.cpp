/*
 * Wraps a CLI11 parser whose options write straight into the caller's strings and LaunchOptions,
 * so those must live until Parse is done. The options and subcommands are added first; then Parse
 * either lets the program go on or hands back its exit code. ChosenSubcommand has an answer only
 * after a parse that succeeded.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "app/Application.h"

namespace scrap {

constexpr int usageExitCode = 2;

CommandLine::CommandLine(const std::string& name, const std::string& description)
    : parser(std::make_shared<CLI::App>(description, name)) {
    parser->set_version_flag("--version", SCRAPSIDE_VERSION);
    // Subcommands inherit this when they are added, so it has to be set before. It lets the
    // program's own options stand after the subcommand's name.
    parser->fallthrough();
}

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    CLI::Option* option = parser->add_option(name, value, help)->capture_default_str();
    // The values reach the one string joined by line breaks: the arguments a and b give "a\nb".
    if (name.ends_with("...")) option->expected(1, -1)->allow_extra_args()->join('\n');
}

void CommandLine::AddLaunchOptions(LaunchOptions& options) {
    parser->add_option("--save", options.saveFolder, "The folder of the saved game")->type_name("DIR");
    parser->add_option("--content", options.contentFolder, "The content to play")->check(CLI::ExistingDirectory);
    // Each --overlay takes a single folder, so it does not swallow the arguments behind it.
    // Several folders need the option several times.
    parser->add_option("--overlay", options.overlayFolders, "More content, whose files hide those of the same name")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    parser->add_option("--scene", options.scene, "The scene to start with")->capture_default_str();
    parser->add_option("--remote-config", options.remoteConfigFile, "Replaces the content's remote-config.json")
        ->check(CLI::ExistingFile);
    parser->add_flag("--console", options.console, "Puts the test console in the scene (Q opens it)");
    parser->add_flag("--verbose", options.verbose, "Prints every line of the log, not only the problems");
    parser->add_option("--audio", options.audioFile, "Records all that the game mixes to a WAV file")
        ->type_name("FILE");
}

CommandLine CommandLine::AddSubcommand(const std::string& name, const std::string& description) {
    parser->require_subcommand(1);
    // This pointer leads to the subcommand but shares ownership of the whole parser, which owns
    // the subcommand. The result therefore stays valid when the parent CommandLine is gone.
    return CommandLine(std::shared_ptr<CLI::App>(parser, parser->add_subcommand(name, description)));
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Requests for the help or the version arrive as exceptions too. Success derives from
        // ParseError, so it must be caught first, or --help would be reported as a mistake.
        return parser->exit(request);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser->get_name(), mistake.what());
        return usageExitCode;
    }
}

std::string CommandLine::ChosenSubcommand() const { return parser->get_subcommands().at(0)->get_name(); }

}  // namespace scrap
