/*
 * Ties the shared bench behaviour to the melee and the ranged ladder, giving each its own lookups,
 * weapon calls and hub events. The ranged bench adds a lock: while `isRangeWeaponUnlocked` is
 * false a visit brings up the blocker bubble at most, and no rungs are looked up. Its `Leave`
 * closes bubble, panel and offer alike, whichever of them was open.
 */
#include "player/upgrades/WeaponUpgradeWorkbenches.h"

#include "economy/zones/InteractableObjectMarkerBase.h"
#include "framework/hub/UIController.h"
#include "framework/save/GlobalSaveData.h"
#include "player/character/PlayerController.h"
#include "player/weapons/CharactersWeaponController.h"
#include "world/blockers/BlockerInfoUI.h"

namespace scrap {
namespace {

constexpr float bubbleTime = 1;
constexpr float atOnce = 0.01f;

}  // namespace

REGISTER_TYPE(MelleeWeaponUpgradeWorkbench);
REGISTER_TYPE(RangeWeaponUpgradeWorkbench);

// Melee

void MelleeWeaponUpgradeWorkbench::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    isPlayerInArea = true;
    Show();
}

void MelleeWeaponUpgradeWorkbench::FindCurNextWeapon() {
    WeaponStatsBase& weapon = *Weapons().CurMelleeWeapon();
    // The second and third arguments are found by weapon identity, the last by level alone.
    // `ChooseRungs` then picks between them, so a weapon that is on no rung can still be offered
    // one if it is below `minWeaponLevel`.
    ChooseRungs(weapon, weaponUpgradeData->GetCurMelleeWeapon(weapon), weaponUpgradeData->GetNextMelleeWeapon(weapon),
                weaponUpgradeData->GetNextMelleeWeapon(static_cast<float>(minWeaponLevel)));
}

void MelleeWeaponUpgradeWorkbench::GiveWeapon(Ref<WeaponStatsBase> weapon, Action onPresented) {
    // The change has to be made before `onPresented` runs, since that callback reopens the panel
    // from the player's current weapon.
    Weapons().ChangeMeleeWeaponStats(weapon.As<MelleeWeaponStats>());
    Weapons().NewMelleeWeaponAnimation(std::move(onPresented));
}

void MelleeWeaponUpgradeWorkbench::ShowUpgradePanel() {
    // `nextWeaponData` must hold a rung here; `ShowPanels` and `GrantOffer` both check that before
    // they call.
    uIController->InvokeOnWeaponUpgradeAreaEnter(*nextWeaponData, curWeaponData, uiPosition,
                                                 Action(this, [this] { Buy(); }));
}

void MelleeWeaponUpgradeWorkbench::ShowMaxLevelPanel() { uIController->InvokeOnWeaponUpgradeMaxLevel(uiPosition); }

void MelleeWeaponUpgradeWorkbench::HidePanel() { uIController->InvokeOnWeaponUpgradeAreaExit(); }

// Ranged

void RangeWeaponUpgradeWorkbench::Describe(Fields<RangeWeaponUpgradeWorkbench>& fields) {
    fields.Base<WeaponUpgradeWorkbenchBase>();
    FIELDS(blockerInfoUI, openCost);
    ACTIONS(DoOpenShop, ShowClosedUI, HideClosedUI);
}

void RangeWeaponUpgradeWorkbench::Start() {
    // Fetched before the base class subscribes to the area, because the arrival handler reads the
    // unlock state from it.
    globalSaveData = Singleton::GetSingleton<GlobalSaveData>();
    WeaponUpgradeWorkbenchBase::Start();
    StoredValue<bool>& unlocked = globalSaveData->data.isRangeWeaponUnlocked;
    // A bench that is already unlocked has nothing to wait for, so it takes no subscription.
    if (!unlocked.Value()) {
        unlocked.OnValueChanged.Subscribe(this, &RangeWeaponUpgradeWorkbench::IsRangeWeaponUnlocked_OnValueChanged);
        if (blockerInfoUI) blockerInfoUI->Initialization(openCost.GetResource());
    }
    // Applies whether locked or not: the bubble starts hidden and appears on a visit.
    if (blockerInfoUI) blockerInfoUI->Hide(atOnce);
}

void RangeWeaponUpgradeWorkbench::IsRangeWeaponUnlocked_OnValueChanged(bool isUnlocked) {
    if (!isUnlocked) return;
    // The unlock is handled once. A change to false returns above and keeps the subscription.
    globalSaveData->data.isRangeWeaponUnlocked.OnValueChanged.Unsubscribe(this);
    DoOpenShop();
}

void RangeWeaponUpgradeWorkbench::ShowClosedUI() {
    if (blockerInfoUI) blockerInfoUI->Show(bubbleTime);
}

void RangeWeaponUpgradeWorkbench::HideClosedUI() {
    if (blockerInfoUI) blockerInfoUI->Hide(bubbleTime);
}

void RangeWeaponUpgradeWorkbench::InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // A repeated arrival during the same visit is ignored, so the panels are not opened twice.
    if (isPlayerInArea || !IsPlayer(marker)) return;
    isPlayerInArea = true;
    if (globalSaveData->data.isRangeWeaponUnlocked.Value()) {
        // Unlike `Show` at the melee bench, this opens the panels without moving the camera.
        ShowPanels();
    } else {
        ShowClosedUI();
    }
}

void RangeWeaponUpgradeWorkbench::Leave() {
    HideClosedUI();
    WeaponUpgradeWorkbenchBase::Leave();
    // The base class raises only the ranged exit event, which the offer panel does not listen to,
    // so the offer has to be closed separately.
    uIController->InvokeOnHideWorkbenchRVUI();
}

void RangeWeaponUpgradeWorkbench::FindCurNextWeapon() {
    // The current ranged weapon is dereferenced unchecked. The lock in the arrival handler keeps a
    // visit from getting this far before the unlock.
    WeaponStatsBase& weapon = *Weapons().CurRangeWeapon();
    ChooseRungs(weapon, weaponUpgradeData->GetCurRangeWeapon(weapon), weaponUpgradeData->GetNextRangeWeapon(weapon),
                weaponUpgradeData->GetNextRangeWeapon(static_cast<float>(minWeaponLevel)));
}

void RangeWeaponUpgradeWorkbench::GiveWeapon(Ref<WeaponStatsBase> weapon, Action onPresented) {
    Weapons().ChangeRangeWeaponStats(weapon.As<RangeWeaponStats>());
    Weapons().NewRangeWeaponAnimation(std::move(onPresented));
}

void RangeWeaponUpgradeWorkbench::ShowUpgradePanel() {
    uIController->InvokeOnRangeWeaponUpgradeAreaEnter(curWeaponData, *nextWeaponData, uiPosition,
                                                      Action(this, [this] { Buy(); }));
}

void RangeWeaponUpgradeWorkbench::ShowMaxLevelPanel() { uIController->InvokeOnRangeWeaponMaxLevel(uiPosition); }

void RangeWeaponUpgradeWorkbench::HidePanel() { uIController->InvokeOnRangeWeaponUpgradeAreaExit(); }

}  // namespace scrap
