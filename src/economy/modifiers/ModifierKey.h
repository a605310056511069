/*
 * Gives each modifier key a name and a fixed number.
 */
#pragma once

#include "engine/core/Enum.h"

namespace scrap {

// None is 1, so a zero-initialised key matches no entry.
NAMED_ENUM(ModifierKey, None = 1, Speed = 10, MaxHp = 20, Armor = 30, AttackSpeed = 40, AttackDamage = 50,
           CollectSpeed = 60, ExtraDrop = 70);

}  // namespace scrap
