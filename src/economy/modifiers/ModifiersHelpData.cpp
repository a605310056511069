/*
 * Registers the modifiers' display tables and converts collect speed into grab damage.
 */
#include "economy/modifiers/ModifiersHelpData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(ModifiersHelpData);

void ModifiersHelpData::Describe(Fields<ModifiersHelpData>& fields) {
    FIELDS(modifiersIcons, modifiersSprites, modifiersText, collectSpeedConverter);
}

// With the default converter, speed 1 gives 1, 1.05 jumps to 1.21 and 2 gives 1.4.
float ModifiersHelpData::ConvertCollectSpeedToDamage(float collectSpeed) const {
    constexpr float firstEffectiveSpeed = 1.05f;
    return collectSpeed < firstEffectiveSpeed ? 1 : collectSpeedConverter * collectSpeed + 1;
}

}  // namespace scrap
