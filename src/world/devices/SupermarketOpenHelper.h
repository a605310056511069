#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class LocationLoadTrigger;
class ParticleSystem;

/// Sliding doors that open once a red and a blue cable both have power. They keep no record: the devices that power
/// them replay their events at every start.
class SupermarketOpenHelper : public Component {
public:
    struct LampData {
        static void Describe(Fields<LampData>& fields);

        Ref<Object> disableLamp;
        Ref<Object> enableLamp;
        Ref<ParticleSystem> enableParticles;
    };

    static void Describe(Fields<SupermarketOpenHelper>& fields);

    void ActivateRedCabel();
    void ActivateBlueCabel();

private:
    void OnCreate() override;

    void CheckToOpenDoor();
    void NoActivateArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void NoActivateArea_OnObjectRemove(InteractableObjectMarkerBase& marker);

    std::vector<LampData> blueLamps;
    std::vector<LampData> redLamps;
    Ref<ParticleSystem> noPowerParticle;
    Ref<Object> leftDoor;
    Ref<Object> rightDoor;
    Ref<Object> leftDoorOpentarget;
    Ref<Object> rightDoorOpentarget;
    Ref<InteractableAreaHelper> noActivateArea;
    Ref<LocationLoadTrigger> locationLoadTrigger;
    bool redCableActive = false;
    bool blueCableActive = false;
};

}  // namespace scrap
