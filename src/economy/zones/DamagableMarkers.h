#pragma once

#include "economy/zones/InteractableObjectMarkerBase.h"
#include "player/body/BandType.h"

namespace scrap {

class Damagable;
class LookPointController;

/// The marker of anything with hit points.
class DamagableInteractableObjectMarker : public InteractableObjectMarkerBase {
public:
    static void Describe(Fields<DamagableInteractableObjectMarker>& fields);

    /// Sets the band and the hit points, which start full.
    void Initialization(BandType band, float hp = 10, float maxDamagePerAttack = infinity);

    Ref<LookPointController> lookPointController;
    Ref<Damagable> damagable;
    BandType bandType = BandType::AllEnemy;

protected:
    void Validate() override;
};

/// The marker of the player, of AI characters and of bosses.
class CharacterInteractableObjectMarker : public DamagableInteractableObjectMarker {
public:
    using ForceCallback = Callback<Vector3, float>;
    using DamagableInteractableObjectMarker::Initialization;

    void Initialization(BandType band, ForceCallback onAddForce);
    /// Pushes the character, if it registered a way to be pushed.
    void AddForce(Vector3 direction, float force) const { OnAddForceAction(direction, force); }

private:
    ForceCallback OnAddForceAction;
};

/// The marker of a trash can.
class ItemInteractableObjectMarker : public DamagableInteractableObjectMarker {};

/// The marker of trash that is fished out of the water.
class WaterItemInteractableObjectMarker : public ItemInteractableObjectMarker {};

}  // namespace scrap
