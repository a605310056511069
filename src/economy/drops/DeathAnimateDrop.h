#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class Damagable;
class DropTableData;
class PlayerController;

/// After its object's death, credits the player one unit and throws a pickup of it onto a walkable point nearby.
class DeathAnimateDrop : public Component {
public:
    static void Describe(Fields<DeathAnimateDrop>& fields);

    /// The unit is credited even if this object is gone by the time of the throw.
    void DropItems();
    Vector3 GetRandomPoint() const;

private:
    void Validate() override;
    void Start() override;
    void Drop(ResourceType type) const;

    Ref<Damagable> damagable;
    Ref<DropTableData> dropTable;
    Prefab dropItemPrefab;
    float dropTimeout = 0;
    /// When false, the throw waits until the world map closes, if the game has one.
    bool dropWithDelay = true;
    float dropSphereRadius = 0;
    Vector2 minMaxDropOffset{0};
    Ref<PlayerController> player;
};

}  // namespace scrap
