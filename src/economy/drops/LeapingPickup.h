#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class PlayerController;

/// Something that lies on the ground. When the player touches it, it leaps over his head and spins into him.
class LeapingPickup : public Component {
public:
    static void Describe(Fields<LeapingPickup>& fields);

    /// Switches its zone on or off: a write-only flag.
    void IsCanCollect(bool value);

protected:
    void Validate() override;
    /// Throws it in an arc from above `origin`; it can be collected once it has landed.
    void FlyTo(Vector3 origin, Vector3 landingPoint);
    /// Puts the glow on the model and starts to watch the zone.
    void AwaitPlayer(Vector3 modelCenter);
    /// The player has touched it.
    virtual void OnCollectStart() {}
    /// It has sunk into the player.
    virtual void OnReachPlayer() = 0;

    Prefab destroyParticles;
    Ref<Object> model;
    Ref<PlayerController> player;

private:
    void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void CollectAnimation();
    void SpinIntoPlayer();

    Ref<InteractableAreaHelper> interactableArea;
    Ref<Object> glowParticles;
    bool isPlayerInArea = false;
};

}  // namespace scrap
