/*
 * Declares a device whose lasting state is one saved flag: IsActivated answers from the SaveData
 * record, while the tweens, the button flag and the cutscene flag sit outside it. The cutscene and
 * the rattle are separate routines. GeneratorAnimation starts a rattle and hands its handle to the
 * caller.
 */
#pragma once

#include "engine/scene/SceneEvent.h"
#include "world/devices/Device.h"

namespace scrap {

class PlayerController;
class UIController;
class VirtualCamera;

/// A machine that the player starts with the use button, in a short cutscene.
class Generator : public Device {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        // A generator without a loaded record counts as not started.
        bool isActivated = false;
    };

    static void Describe(Fields<Generator>& fields);

    /// The cutscene. It plays only once.
    void StartAnimation();
    /// Shakes the model without end.
    RoutineHandle GeneratorAnimation() { return StartRoutine(Rattle()); }
    // Reads the record and not isInCutscene, so a running cutscene does not show here by itself.
    bool IsActivated() const { return saveData.isActivated; }

private:
    void Start() override;
    void OnDestroy() override;
    void InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) override;
    void InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) override;

    void Load();
    void Save() const;
    void RemoveZone();
    void HideButton();
    Routine Cutscene();
    void TakePlayer();
    void AnimatePlayer();
    void ReleasePlayer();
    Routine Rattle();

    Ref<Object> model;
    Ref<Object> interactablePoint;
    Ref<Object> uiPosition;
    Ref<VirtualCamera> camera;
    float animationTime = 3;
    std::string animationKey;
    SceneEvent onActivateGenerator;

    Ref<PlayerController> player;
    Ref<UIController> uiController;
    SaveData saveData;
    std::vector<Tween> modelAnimationTweeens;
    std::vector<Tween> playerSlide;
    bool showsButton = false;
    bool isInCutscene = false;
};

}  // namespace scrap
