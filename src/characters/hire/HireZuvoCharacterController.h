#pragma once

#include "characters/ai/AICharacterController.h"
#include "economy/catalogue/SavedResourceData.h"
#include "engine/anim/AnimationClip.h"
#include "regions/RegionTypes.h"

namespace scrap {

/// One way to sit and to stand up.
struct ZuvoCharacterAnimationSettings {
    static void Describe(Fields<ZuvoCharacterAnimationSettings>& fields);

    AnimationClip sitClip;
    AnimationClip riseUpClip;
    float riseUpWaitTime = 0;
};

/// A place where somebody sits and waits to be hired as a worker of the region, which keeps the record of it.
class HireZuvoCharacterController : public DropInPart {
public:
    static void Describe(Fields<HireZuvoCharacterController>& fields);

    /// Does nothing unless the player holds the whole cost, which it takes at once.
    void Buy();
    /// Restores a hired spot, as soon as it is set up.
    void HireImmediate();

    void OnRegionAttackPrepare(Vector3 position);
    void OnRegionAttackStart(const AICharacterController::Enemies& attackers);
    void OnRegionAttackEnd(SharedMarkers regionObjects);

    AICharacterController& WorkedCharacter() const { return *workedCharacter; }
    HireZuvoType ZuvoType() const { return zuvoType; }

    /// Only the region sets it.
    bool IsCanHire = false;

    Event<HireZuvoCharacterController&> OnHired;
    Event<> OnPlayerEnterInAreaOnCanHire;
    Event<> OnPlayerEnterInAreaOnNotCanHire;
    Event<> OnPlayerExitFromArea;

private:
    void Start() override;
    void OnDestroy() override;
    void SitDown();

    void Area_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void Area_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void EndOffer();
    void FlyPayment(ResourceType type, int count);

    Routine RiseUp();
    Routine Restore();
    void ReleaseWorker();

    RegionType regionType{};
    HireZuvoType zuvoType = HireZuvoType::HireZuvo_1;
    SavedResourceData openCost;
    std::vector<ZuvoCharacterAnimationSettings> zuvoCharacterAnimations;
    Ref<Object> uiPosition;
    Ref<InteractableAreaHelper> interactableAreaHelper;
    Ref<Object> sitCharacter;
    Ref<AICharacterController> workedCharacter;
    Ref<CharacterAnimationController> characterAnimationController;

    ResourceTable openCostDict;
    float riseUpTime = 2;
    bool IsInited = false;
    bool isHired = false;
    bool isPlayerInside = false;
};

}  // namespace scrap
