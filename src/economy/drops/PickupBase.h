#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class PlayerController;

/// A resource that lies on the ground. When the player touches it, it leaps over his head and spins into him.
class PickupBase : public Component {
public:
    static void Describe(Fields<PickupBase>& fields);

    /// Switches its zone on or off.
    void SetIsCanCollect(bool value);

protected:
    void Validate() override;
    /// Puts the glow on the resource's model and starts to watch the zone.
    void AwaitPlayer(const Object& shownModel);
    /// The player has touched it.
    virtual void OnCollectStart() {}
    /// It has reached the player, and the counter shows.
    virtual void OnCollected() {}

    ResourceType dropResource{};
    int dropResourceCount = 0;
    Ref<Object> model;
    Ref<PlayerController> player;

private:
    void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void CollectAnimation();
    void SpinIntoPlayer();
    void ShowGain();

    Ref<InteractableAreaHelper> interactableArea;
    Prefab resourceDropCounter;
    Ref<Object> glowParticles;
    Prefab destroyParticles;
    bool isPlayerInArea = false;
};

}  // namespace scrap
