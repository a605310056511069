#include "engine/core/Log.h"

#include <fmt/core.h>

#include <utility>

namespace scrap::Log {
namespace {

void PrintProblems(Level level, std::string_view text) {
    if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Warning ? "warning" : "error", text);
}

Sink currentSink = PrintProblems;

}  // namespace

void Info(std::string_view text) { currentSink(Level::Info, text); }
void Warning(std::string_view text) { currentSink(Level::Warning, text); }
void Error(std::string_view text) { currentSink(Level::Error, text); }

Sink SetSink(Sink sink) { return std::exchange(currentSink, sink ? std::move(sink) : PrintProblems); }

}  // namespace scrap::Log
