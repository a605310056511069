#include "service/CallLog.h"

#include "engine/core/Log.h"

namespace scrap {

constexpr size_t maxRecentCalls = 1000;

CallLog::CallLog(const std::filesystem::path& path) {
    // Every line is JSON, also the one that counts the calls left out.
    if (!path.empty()) file.emplace(path, R"({{"leftOut": {}}})");
}

void CallLog::Add(const Json& call) {
    if (recent.size() == maxRecentCalls) recent.erase(recent.begin());
    recent.push_back(call);
    if (file && !file->Add(call.Dump())) Log::Warning("Cannot write to " + file->Path().string());
}

}  // namespace scrap
