#pragma once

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

/// Sends lines to `sink` and returns the previous one. The default prints all but `Info` to stderr.
Sink SetSink(Sink sink);

}  // namespace scrap::Log
