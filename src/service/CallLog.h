#pragma once

#include <optional>

#include "engine/core/LineFile.h"
#include "engine/serial/Json.h"

namespace scrap {

/// The calls made to the service, one JSON line each. A full file becomes NAME.1, replacing the one before.
class CallLog {
public:
    static constexpr std::uintmax_t maxFileSize = LineFile::maxFileSize;

    /// With an empty path nothing is written.
    explicit CallLog(const std::filesystem::path& path);

    void Add(const Json& call);
    /// The latest calls of this run, oldest first.
    const Json::Array& Recent() const { return recent; }

private:
    std::optional<LineFile> file;
    Json::Array recent;
};

}  // namespace scrap
