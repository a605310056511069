#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/serial/Json.h"

namespace scrap {

/// The calls made to the service, one JSON line each. A full file becomes NAME.1, replacing the one before.
class CallLog {
public:
    static constexpr std::uintmax_t maxFileSize = 1 << 20;

    /// With an empty path nothing is written.
    explicit CallLog(std::filesystem::path file) : file(std::move(file)) {}

    void Add(const Json& call);
    /// The latest calls of this run, oldest first.
    const Json::Array& Recent() const { return recent; }

private:
    void Append(const std::string& line) const;

    std::filesystem::path file;
    Json::Array recent;
};

}  // namespace scrap
