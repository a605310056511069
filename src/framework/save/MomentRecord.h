#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/Fields.h"

namespace scrap {

/// The record of one moment on the local clock.
struct MomentRecord {
    static void Describe(Fields<MomentRecord>& fields);

    /// Ticks that are no date count as an unreadable record, which gives the earliest moment.
    static MomentRecord Load(const std::string& key);

    std::int64_t DateTimeTicks = 0;
};

}  // namespace scrap
