/*
 * Adds up the weights that stand in the plate's zone and turns the plate on or off when the sum
 * crosses the target. Zone events change the list of loads, then CalculateWeight refreshes the
 * panel and calls Enable or Disable, which act only on a change of state. The first switch-on is
 * saved, and a later start replays it through LockOn instead of weighing again.
 */
#include "world/devices/PressurePlateController.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/ObjectTags.h"
#include "engine/anim/Animator.h"
#include "engine/core/Lists.h"
#include "framework/save/SaveLoadSystem.h"
#include "world/devices/PressurePlateUI.h"

namespace scrap {

REGISTER_TYPE(PressurePlateController);

void PressurePlateController::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(isOpened); }

void PressurePlateController::Describe(Fields<PressurePlateController>& fields) {
    fields.Base<Device>();
    FIELDS(targetWeight, animator, pressurePlateUI, enableAnimationKey, disableAnimationKey, onEnableAction,
           onDisableAction);
    INSPECT(isEnabled);
}

void PressurePlateController::Init() {
    ListenToZone();
    pressurePlateUI->HideUI();
    Load();
    if (saveData.isOpened) CallAfter(replayDelay, &PressurePlateController::LockOn);
}

void PressurePlateController::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator); }

void PressurePlateController::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

// Goes through SwitchOn and not Enable, because the record already says opened and needs no second
// save. The zone is then switched off, so the plate no longer depends on what lies on it.
void PressurePlateController::LockOn() {
    SwitchOn();
    interactableAreaHelper->isWork = false;
    pressurePlateUI->HideUI();
}

void PressurePlateController::InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    const Ref<ObjectWeightHelper> load = marker.GetComponent<ObjectWeightHelper>();
    if (!load) return;
    // An object that is reported twice still counts once in the sum.
    AddUnique(weightObjectInArea, load);
    CalculateWeight();
    // Comes after CalculateWeight, which may drop dead loads and so empty the list that this check
    // reads.
    CheckToShowUI();
}

void PressurePlateController::InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    const Ref<ObjectWeightHelper> load = marker.GetComponent<ObjectWeightHelper>();
    if (!load) return;
    std::erase(weightObjectInArea, load);
    CalculateWeight();
    CheckToShowUI();
}

void PressurePlateController::CalculateWeight() {
    // Loads can be destroyed while they stand here, and the sum below reads through each
    // reference.
    RemoveDead(weightObjectInArea);
    float sum = 0;
    for (const auto& load : weightObjectInArea) sum += load->weight;
    pressurePlateUI->UpdateWeight(sum, targetWeight);
    // Reaching the target exactly is enough: with a target of 10, loads of 4 and 6 give 10 and
    // enable the plate, and taking the 6 away leaves 4 and disables it.
    if (sum < targetWeight) {
        Disable();
    } else {
        Enable();
    }
}

void PressurePlateController::CheckToShowUI() {
    if (weightObjectInArea.empty()) {
        pressurePlateUI->HideUI();
    } else {
        pressurePlateUI->ShowUI();
    }
}

void PressurePlateController::Enable() {
    if (isEnabled) return;
    SwitchOn();
    saveData.isOpened = true;
    Save();
}

void PressurePlateController::SwitchOn() {
    // Set before the event goes out, so a listener that calls Enable again is turned back by its
    // guard.
    isEnabled = true;
    animator->CrossFade(enableAnimationKey, switchFade);
    onEnableAction.Invoke();
}

void PressurePlateController::Disable() {
    if (!isEnabled) return;
    // The record is left alone: a plate that has gone off here still comes back on at the next
    // start.
    isEnabled = false;
    animator->CrossFade(disableAnimationKey, switchFade);
    onDisableAction.Invoke();
}

}  // namespace scrap
