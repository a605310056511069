/*
 * Declares the captive and the guide line that leads to him. His progress lies in two saved flags
 * that the code only ever turns from false to true, while the routines carry out the steps between
 * them.
 */
#pragma once

#include "engine/scene/Prefab.h"
#include "framework/save/IGetUniqueId.h"
#include "world/guide/GuideLine.h"

namespace scrap {

class AnimationBulderPartBase;
class Animator;
class DialogBable;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class NavAgent;
class RegionBossControllerBase;
class Renderer;

/// Leads the player to the captive.
class MexicoManPathShower : public GuideLine {};

/// The captive. Once his guard has fallen the player can untie him, which unlocks the ranged weapon.
class MexucoManController : public Component, public IGetUniqueId {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isBossKilled = false;
        // Implies isBossKilled, because the zone that starts the release is activated only by
        // Boss_OnDeath.
        bool isLiberated = false;
    };

    static void Describe(Fields<MexucoManController>& fields);

private:
    void OnCreate() override;
    void Start() override;

    void Part_OnShown();
    // Runs on the boss's event, or straight from Start when the kill was saved earlier.
    void Boss_OnDeath();
    void Zone_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void Untie();
    void Save() const;
    Routine CallForHelp();
    Routine Liberate();
    Routine RunAway();

    Ref<MexicoManPathShower> pathShower;
    Ref<AnimationBulderPartBase> buildePart;
    Ref<NavAgent> characterNavMesh;
    Ref<Animator> characterAnimator;
    Ref<DialogBable> dialogBable;
    Ref<Object> runTarget;
    Prefab onDisableParticle;
    // May be absent; the zone then opens only if the save already records the kill.
    Ref<RegionBossControllerBase> targetRegionBoss;
    Ref<InteractableAreaHelper> interactableAreaHelper;
    Ref<Renderer> rope;
    Ref<Object> mexicoIcon;
    std::string inCageAnimation;
    std::string runAnimation;
    std::string happyAnimation;
    std::string runAnimationSpeedKey;
    std::vector<std::string> inCageDialogs;
    std::vector<std::string> onLiberatedDialogs;
    SaveData saveData;
};

}  // namespace scrap
