/*
 * Passes each message to the log file, if one is set, and then to the current sink. `WriteTo`
 * opens or ends the file, and a failed write ends it too, while the sink goes on.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/core/LineFile.h"
#include "engine/core/Time.h"

namespace scrap::Log {
namespace {

// Indexed by `Level`, so the order must match its members.
constexpr const char* levelNames[] = {"info", "warning", "error"};

bool isVerbose = false;
std::optional<LineFile> file;

void PrintToStderr(Level level, std::string_view text) {
    if (level != Level::Info || isVerbose) fmt::print(stderr, "{}: {}\n", levelNames[static_cast<int>(level)], text);
}

Sink currentSink = PrintToStderr;

/// A message of several lines stays on one line of the file.
std::string OnOneLine(std::string_view text) {
    std::string line(text);
    // The search goes on from the replacement, which holds a backslash and an "n" but no line
    // break.
    for (auto end = line.find('\n'); end != std::string::npos; end = line.find('\n', end)) line.replace(end, 1, "\\n");
    return line;
}

void Write(Level level, std::string_view text) {
    if (file) {
        const std::string line =
            fmt::format("{:.2f} {}: {}", Time::Now(Clock::Game), levelNames[static_cast<int>(level)], OnOneLine(text));
        // A log that cannot be written has nowhere to say so but the sink.
        if (!file->Add(line)) {
            // Copied before the reset, which destroys the path that `Path` refers to.
            const std::string path = file->Path().string();
            // Dropped before the sink is called, so the warning comes once and a sink that logs
            // does not reach the failed file again.
            file.reset();
            currentSink(Level::Warning, "Cannot write to " + path);
        }
    }
    currentSink(level, text);
}

}  // namespace

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

// An empty sink brings back the default, since calling an empty `std::function` would throw.
Sink SetSink(Sink sink) { return std::exchange(currentSink, sink ? std::move(sink) : PrintToStderr); }

void SetVerbose(bool verbose) { isVerbose = verbose; }

void WriteTo(const std::filesystem::path& path) {
    file.reset();
    if (!path.empty()) file.emplace(path, "({} lines left out while the disk was nearly full)");
}

}  // namespace scrap::Log
