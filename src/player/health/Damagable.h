#pragma once

#include "engine/scene/Component.h"
#include "player/body/BandType.h"

namespace scrap {

class DamagableInteractableObjectMarker;
class Modifier;

/// The hit points of everything that can be hurt.
class Damagable : public Component {
public:
    void Initialization(Ref<DamagableInteractableObjectMarker> marker, BandType band, float hpCount, float maxHP, float,
                        Modifier*) {
        owner = marker;
        bandType = band;
        CurHPCount = hpCount;
        MaxHP = maxHP;
    }

    float CurHPCount = 0;
    float MaxHP = 0;

private:
    Ref<DamagableInteractableObjectMarker> owner;
    BandType bandType{};
};

}  // namespace scrap
