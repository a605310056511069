#include "engine/core/Errors.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/serial/Codec.h"

namespace scrap::Errors {
namespace {

// A defect in a per-frame hook repeats for ever; beyond this many it is only counted.
constexpr int maxKept = 200;

int count = 0;
std::vector<std::string> messages;

}  // namespace

void Report(const std::string& message) {
    if (++count > maxKept) return;
    messages.push_back(message);
    Log::Error(message);
}

void Report(const std::exception& error, const Tracked* source) {
    if (!source) return Report(error.what());
    const Json place = WriteReference(source);
    Report(place.AsString() + " (" + FullTypeName(typeid(*source)) + "): " + error.what());
}

int Count() { return count; }

std::vector<std::string> Take() {
    count = 0;
    return std::exchange(messages, {});
}

}  // namespace scrap::Errors
