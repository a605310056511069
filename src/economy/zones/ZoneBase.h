#pragma once

#include "economy/zones/InteractableObjectMarkerBase.h"
#include "engine/physics/Collider.h"

namespace scrap {

/// What both kinds of zone share: an unseen volume, made of the colliders on and below an object that has
/// a rigid body, which reports the markers that enter and leave.
class ZoneBase : public Component, public ITriggerListener {
public:
    static void Describe(Fields<ZoneBase>& fields);

    Event<InteractableObjectMarkerBase&> OnObjectAdd;
    Event<InteractableObjectMarkerBase&> OnObjectRemove;

    /// While false the zone raises nothing, and what it missed is not replayed.
    bool isWork = true;

protected:
    void Validate() override { MakeTriggerVolume(Search::All); }

    /// Turns the colliders into triggers of a kinematic body, and returns them.
    std::vector<Ref<Collider>> MakeTriggerVolume(Search search) const;
    /// Hides the shapes that only help the authors.
    void HideMeshes() const;
};

}  // namespace scrap
