/*
 * Registers the boss stats and describes their two own fields after those of CharacterStats.
 */
#include "regions/bosses/RegionBossCharacterStats.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(RegionBossCharacterStats);

void RegionBossCharacterStats::Describe(Fields<RegionBossCharacterStats>& fields) {
    fields.Base<CharacterStats>();
    FIELDS(damage, attackRadius);
}

}  // namespace scrap
