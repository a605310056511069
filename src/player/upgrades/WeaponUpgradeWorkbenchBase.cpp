/*
 * Runs a visit to a weapon bench: it picks the rung on sale, shows it, offers a missing resource
 * for an advertisement and carries out the purchase. Subclasses report the player's arrival and
 * supply the ladder lookups, the panel events and the weapon change. `ShowPanels` refreshes
 * `curWeaponData` and `nextWeaponData` through `FindCurNextWeapon` before a panel reads them.
 * Steps that finish after an advertisement or an animation check `isPlayerInArea` before they open
 * a panel, since the player may have left by then.
 */
#include "player/upgrades/WeaponUpgradeWorkbenchBase.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "economy/transfer/ResourceDropCounter.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/OzrikApp.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

const Vector3 overhead{0, 2, 0};
constexpr float counterShowTime = 2;
constexpr float counterLifeTime = 5;

}  // namespace

void WeaponUpgradeWorkbenchBase::Describe(Fields<WeaponUpgradeWorkbenchBase>& fields) {
    fields.Base<DropInPart>();
    FIELDS(interactableArea, resoursesMovePoint, uiPosition, rvUIPosition, resourceDropCounter,
           resourceDropCounterTextFormat, maxWeaponLevel, minWeaponLevel, isShowRV);
    INSPECT(rvResourceType, rvResourceCount, isPlayerInArea, nextWeaponData);
}

void WeaponUpgradeWorkbenchBase::Start() {
    player = Singleton::GetSingleton<PlayerController>();
    moveResourceController = Singleton::GetSingleton<MoveResourceController>();
    weaponUpgradeData = Singleton::GetSingleton<WeaponUpgradeData>();
    uIController = Singleton::GetSingleton<UIController>();
    cameraController = Singleton::GetSingleton<CameraController>();
    interactableArea->OnObjectAdd.Subscribe(this, &WeaponUpgradeWorkbenchBase::InteractableArea_OnObjectAdd);
    interactableArea->OnObjectRemove.Subscribe(this, &WeaponUpgradeWorkbenchBase::InteractableArea_OnObjectRemove);
    player->OnDeath.Subscribe(this, &WeaponUpgradeWorkbenchBase::LeaveIfInArea);
}

void WeaponUpgradeWorkbenchBase::OnDestroy() {
    // On shutdown the hub and the camera controller may already be gone, so a visit is closed only
    // on an ordinary unload.
    if (!Scenes::IsShuttingDown()) LeaveIfInArea();
}

CharactersWeaponController& WeaponUpgradeWorkbenchBase::Weapons() const { return *player->playerWeaponController; }

// The visit

void WeaponUpgradeWorkbenchBase::InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) LeaveIfInArea();
}

void WeaponUpgradeWorkbenchBase::LeaveIfInArea() {
    // The flag is cleared before `Leave` runs, so a death followed by a zone exit closes the visit
    // once.
    if (std::exchange(isPlayerInArea, false)) Leave();
}

void WeaponUpgradeWorkbenchBase::Leave() {
    HidePanel();
    cameraController->SetState(CameraStates::PlayerFollow);
}

void WeaponUpgradeWorkbenchBase::ChooseRungs(WeaponStatsBase& weapon, WeaponUpgradeData::Rung own,
                                             WeaponUpgradeData::Rung following, WeaponUpgradeData::Rung firstOfBand) {
    curWeaponData = own.value_or(WeaponUpgradeDataPart{weapon, {}});
    // With limits 3 and 6, a weapon of level 1 gets the first rung above level 3, one of level 4
    // gets the rung after its own, and one of level 6 gets none. `following` may itself be empty,
    // at the top of the ladder or for a weapon that is on no rung.
    if (weapon.WeaponLevel() >= static_cast<float>(maxWeaponLevel)) {
        nextWeaponData.reset();
    } else {
        nextWeaponData = weapon.WeaponLevel() < static_cast<float>(minWeaponLevel) ? firstOfBand : following;
    }
}

void WeaponUpgradeWorkbenchBase::Show() {
    ShowPanels();
    // `ShowPanels` has to come first, because it decides whether there is a next rung.
    if (nextWeaponData) cameraController->SetState(CameraStates::Workbench);
}

void WeaponUpgradeWorkbenchBase::ShowIfInArea() {
    if (isPlayerInArea) Show();
}

void WeaponUpgradeWorkbenchBase::ShowPanels() {
    FindCurNextWeapon();
    if (!nextWeaponData) return ShowMaxLevelPanel();
    CheckToShowRV();
    ShowUpgradePanel();
}

// The offer

void WeaponUpgradeWorkbenchBase::CheckToShowRV() {
    // Offers only the first resource that is short, and its full count: with 3 of 10 in stock the
    // offer is 10. A price that can be paid in full makes no offer.
    for (const auto& [resource, count] : nextWeaponData->needResourcesToUpgrade) {
        if (player->inventoryDataHolder->HasResource(resource, count)) continue;
        rvResourceType = resource;
        rvResourceCount = count;
        const Action accept{this, &WeaponUpgradeWorkbenchBase::OnRVGetResourceClick};
        if (isShowRV) uIController->InvokeOnShowWorkbenchRVUI(rvUIPosition, resource, count, accept);
        return;
    }
}

void WeaponUpgradeWorkbenchBase::OnRVGetResourceClick() {
    // The offer is captured by value, because the fields may be overwritten while the
    // advertisement is open. The player then still gets what was accepted.
    const auto onClosed = [this, resource = rvResourceType, count = rvResourceCount](bool isEarned) {
        if (isEarned) GrantOffer(resource, count);
    };
    if (ADSController::TryShowRewarded(OzrikApp::AD_REWARDED_GET_RESOURCE_WORKBENCH, {this, onClosed})) return;
    const Vector3 onScreen = cameraController->MainCamera().WorldToScreenPoint(rvUIPosition->Position());
    uIController->InvokeOnShowNoInternetUIPopUp(Vector2(onScreen));
}

void WeaponUpgradeWorkbenchBase::GrantOffer(ResourceType resource, int count) {
    // The stock has to grow before the panel is shown again below, or its rows and button would
    // reflect the old amount.
    player->inventoryDataHolder->AddResource(resource, count);

    const Vector3 position = player->Position() + overhead;
    auto& counter = Pool::Spawn<ResourceDropCounter>(resourceDropCounter, position);
    // The counter starts to hide at 2 and returns to the pool at 5, which leaves 3 for it to
    // disappear.
    Pool::Despawn(counter.GetObject(), counterLifeTime);
    counter.Setup(resource, resourceDropCounterTextFormat, position, count);
    counter.CallAfter(counterShowTime, &ResourceDropCounter::Hide);

    uIController->InvokeOnHideWorkbenchRVUI();
    // `ShowUpgradePanel` reads `nextWeaponData` unchecked, hence the test. Calling `ShowPanels`
    // here would immediately offer the next missing resource as well.
    if (isPlayerInArea && nextWeaponData) ShowUpgradePanel();
}

// Buying

bool WeaponUpgradeWorkbenchBase::CheckCost(const WeaponUpgradeDataPart& rung) const {
    const bool canPay = player->inventoryDataHolder->HasResource(rung.needResourcesToUpgrade);
    if (!canPay) Log::Error("Not enought resourses");
    return canPay;
}

void WeaponUpgradeWorkbenchBase::Buy() {
    // The pending flag stays set until the interstitial closes, so a second press in the meantime
    // does not start another purchase.
    if (isPurchasePending || !nextWeaponData || !CheckCost(*nextWeaponData)) return;
    isPurchasePending = true;
    // The rung is copied, as `nextWeaponData` may change in the meantime. The price is tested
    // again because the stock may have changed too.
    const auto onClosed = [this, rung = *nextWeaponData] {
        isPurchasePending = false;
        if (CheckCost(rung)) Upgrade(rung);
    };
    ADSController::OfferInterstitial(OzrikApp::AD_INTERSTITIAL_WEAPON_UPGRADE, {this, onClosed});
}

void WeaponUpgradeWorkbenchBase::Upgrade(const WeaponUpgradeDataPart& rung) {
    for (const auto& [resource, count] : rung.needResourcesToUpgrade) {
        // A count of 5 starts five animations, while the stock falls once, by 5.
        for (int unit = 0; unit < count; ++unit) {
            moveResourceController->MoveOneResourceAnimation(resource, player->GetObject(), resoursesMovePoint,
                                                             overhead, Vector3(0), overhead);
        }
        player->inventoryDataHolder->RemoveResource(resource, count);
    }
    // Once the weapon has been presented, `ShowIfInArea` finds the rungs again from the new
    // weapon, so the following upgrade appears if the player is still here.
    GiveWeapon(rung.weapon, {this, &WeaponUpgradeWorkbenchBase::ShowIfInArea});
    Singleton::GetSingleton<AnalyticsController>().SendWeaponUpgrade(*rung.weapon);
    HidePanel();
}

}  // namespace scrap
