#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The game's log. Its lines never count as errors, whatever their level: see `Errors` for those.
namespace scrap::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Sends lines to `sink` and returns the previous one. The default prints all but `Info` to stderr, unless verbose.
Sink SetSink(Sink sink);
/// Whether the default sink prints `Info` lines too.
void SetVerbose(bool isVerbose);

/// Also writes every line, whatever the sink, to `file`, one a line after the game time; a full file becomes
/// FILE.1. An empty path stops it.
void WriteTo(const std::filesystem::path& file);

}  // namespace scrap::Log
