#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Marks where a hand holds melee weapons and tools.
class MelleeWeaponHandPoint : public Component {};

/// Marks where a hand holds guns.
class RangeWeaponHandPoint : public Component {};

}  // namespace scrap
