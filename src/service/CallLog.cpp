#include "service/CallLog.h"

#include <fstream>

#include "engine/core/Log.h"

namespace scrap {

constexpr size_t maxRecentCalls = 1000;

void CallLog::Add(const Json& call) {
    if (recent.size() == maxRecentCalls) recent.erase(recent.begin());
    recent.push_back(call);
    if (!file.empty()) Append(call.Dump() + '\n');
}

void CallLog::Append(const std::string& line) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > maxFileSize) std::filesystem::rename(file, file.string() + ".1", error);

    std::ofstream stream(file, std::ios::app);
    if (!(stream << line << std::flush)) Log::Warning("Cannot write to " + file.string());
}

}  // namespace scrap
