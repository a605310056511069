#pragma once

#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class CharacterAnimationController;
class DialogBable;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class NavAgent;

/// Introduces a boss, once ever, when the player first comes near. Until then the boss stands still, out of reach.
class FirstBossAnimationTrigger : public Component, public IGetUniqueId {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isShowedAnimation = false;
    };

    static void Describe(Fields<FirstBossAnimationTrigger>& fields);

private:
    void Start() override;
    void OnDestroy() override;
    void Area_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void HoldBoss(bool isHeld);
    Routine Introduce();

    Ref<DialogBable> dialogBable;
    Ref<InteractableAreaHelper> interactableArea;
    Ref<CharacterAnimationController> targetCharacterAnimationController;
    Ref<NavAgent> targetNavMeshAgent;
    Ref<InteractableObjectMarkerBase> interactableObjectBase;
    std::vector<std::string> onPlayerShowDialogs;
    float startSpeed = 0;
    SaveData data;
    bool hasBegun = false;
};

}  // namespace scrap
