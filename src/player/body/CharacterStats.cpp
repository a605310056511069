/*
 * Registers the stats asset and describes its hit points and speed.
 */
#include "player/body/CharacterStats.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(CharacterStats);

void CharacterStats::Describe(Fields<CharacterStats>& fields) { FIELDS(hp, moveSpeed); }

}  // namespace scrap
