#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class PlayerController;
class ResourceDropCounter;
class TrashCan;

/// Gives the player more of what he takes from the can on this object, by his extra-drop modifier.
class ExtraDrop : public Component {
public:
    static void Describe(Fields<ExtraDrop>& fields);

private:
    void Validate() override;
    void Start() override;
    void TrashCan_CollectedByPlayer(ResourceType type, int amount, PlayerController& player);
    void ShowExtra(ResourceType type, int extra);

    Ref<TrashCan> trashCan;
    Prefab dropCounterPrefab;
    float hideCounterDelay = 1.5f;
    int maxAnimatedDrop = 5;

    Ref<ResourceDropCounter> dropCounter;
    Tween hideCounterTween;
    /// The fraction of a unit that is carried to the next grab.
    float extraDropSum = 0;
};

}  // namespace scrap
