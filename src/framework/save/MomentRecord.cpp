/*
 * Loads a stored moment and lets it through only if its ticks form a date.
 */
#include "framework/save/MomentRecord.h"

#include "framework/save/SaveLoadSystem.h"

namespace scrap {

void MomentRecord::Describe(Fields<MomentRecord>& fields) { FIELDS(DateTimeTicks); }

MomentRecord MomentRecord::Load(const std::string& key) {
    const auto record = SaveLoadSystem::Load<MomentRecord>(key);
    if (WallClock::IsValid(record.DateTimeTicks)) return record;
    // Reached by a text that could be read but holds impossible ticks; the caller then gets a
    // fresh record.
    SaveLoadSystem::SetAside(key, "its ticks are not a date");
    return {};
}

}  // namespace scrap
