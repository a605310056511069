#pragma once

#include "player/body/CharacterStats.h"

namespace scrap {

/// A boss's hit points and speed, what one strike deals, and from how near it strikes.
class RegionBossCharacterStats : public CharacterStats {
public:
    static void Describe(Fields<RegionBossCharacterStats>& fields);

    float damage = 0;
    float attackRadius = 0;
};

}  // namespace scrap
