#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"
#include "world/LocationKey.h"

namespace scrap {

class CanvasGroup;
class PlayerController;
class RegionController;
class ResourcesCraftTable;
class Sprite;
struct WeaponUpgradeDataPart;

/// The hub between the world and the screen, which never refer to each other: a place raises an event with
/// an anchor and the actions for the buttons, and a panel listens. It also switches the two top layers.
class UIController : public Component, public ISingletonObject {
public:
    /// The object of the world over which a panel places itself.
    using UIPosition = Ref<Object>;
    using Prompt = Event<UIPosition, Action>;
    using UpgradeOffer = Event<const WeaponUpgradeDataPart&, const WeaponUpgradeDataPart&, UIPosition, Action>;

    static void Describe(Fields<UIController>& fields);

    static inline Ref<UIController> Instance;

    /// Fades the main layer out as the map starts to open.
    void ShowMapUIPrepare();
    void ShowMapUI();
    /// Switches back to the main layer at once.
    /// The main layer takes input at once and fades in over `returnTime`.
    void HideMapUI(float returnTime = 0);

    // Weapon workbenches. The enter events carry the next level, then the current one.
    UpgradeOffer OnWeaponUpgradeAreaEnter;
    Event<UIPosition> OnWeaponUpgradeMaxLevel;
    Event<> OnWeaponUpgradeAreaExit;
    UpgradeOffer OnRangeWeaponUpgradeEnter;
    Event<UIPosition> OnRangeWeaponMaxLevel;
    Event<> OnRangeWeaponUpgradeAreaExit;

    // Regions. The counts are of all defenders, then of those beaten.
    Event<int, int> OnEnemyRegionKillDefenceBoss;
    Event<int, int> OnEnemyRegionEnter;
    Event<int> OnEnemyRegionUpdate;
    Event<> OnEnemyRegionExit;
    Event<> OnRegionCatched;
    Event<UIPosition, const ResourceTable&, Ref<RegionController>> OnRegionShowResources;
    Event<> OnRegionHideResources;
    Event<LocationKey, Action> OnAttackRegion;
    Event<> OnAttackRegionWin;
    Event<> OnAttackRegionLose;
    Event<> OnStopRegionAttackBG;
    Event<const ResourceTable&, UIPosition, Action> OnHireZuvoAreaEnter;
    Event<> OnHireZuvoAreaExit;

    // Crafting: the largest and the small count, then the actions that buy the small and the largest.
    Event<Ref<PlayerController>, Ref<ResourcesCraftTable>, int, int, UIPosition, Action, Action> OnCraftAreaEnter;
    Event<> OnCraftAreaExit;

    // Rewarded offers. The no-connection note carries a point of the screen.
    Event<Ref<PlayerController>, const Sprite&, int, UIPosition, Action> OnRVResourceStackAreaEnter;
    Event<> OnRVResourceStackAreaExit;
    Event<UIPosition, ResourceType, int, Action> OnShowWorkbenchRVUI;
    Event<> OnHideWorkbenchRVUI;
    Event<Vector2> OnShowNoInternetUIPopUp;

    // The rate prompt.
    Event<> OnShowRateUs;
    Event<> OnHideRateUs;

    // The world map. `HideMapUI` raises `OnHideMap`.
    Event<> OnShowMap;
    Event<> OnHideMap;
    Event<> OnCloseMap;
    Event<> OnCatchMapRegion;
    /// Whether the player's pin and place lie nearer the top of the screen than its bottom.
    Event<bool> OnMapRegionAttack;
    Event<> OnOpenMapButtonClick;
    Event<LocationKey> OnEnterLocation;
    Event<Action> OnAddDeathDropCallback;

    // The level-up choice: the level, and the action that completes the level-up.
    Event<int, Action> OnLevelUpAnimationEnd;
    Event<> OnModifiersUIShow;
    Event<> OnModifiersUIHide;

    // One-button prompts.
    Prompt OnShowBoatMountUI;
    Event<> OnHideBoatMountUI;
    Prompt OnShowBoatDismountUI;
    Event<> OnHideBoatDismountUI;
    Prompt OnSpawnBoatUIShow;
    Event<> OnSpawnBoatUIHide;
    Prompt OnShowCartMountUI;
    Event<> OnHideCartMountUI;
    Prompt OnShowCartDismountUI;
    Event<> OnHideCartDismountUI;
    Prompt OnShowActivateUI;
    Event<> OnHideActivateUI;

    /// Takes the current level first, unlike the event.
    void InvokeOnRangeWeaponUpgradeAreaEnter(const WeaponUpgradeDataPart& curWeapon,
                                             const WeaponUpgradeDataPart& nextWeapon, UIPosition uiPosition,
                                             Action onBuyButtonClick) const;

    // The other raise operations pass their arguments on unchanged, so each is its event, for calling only.
    const UpgradeOffer& InvokeOnWeaponUpgradeAreaEnter = OnWeaponUpgradeAreaEnter;
    const Event<UIPosition>& InvokeOnWeaponUpgradeMaxLevel = OnWeaponUpgradeMaxLevel;
    const Event<>& InvokeOnWeaponUpgradeAreaExit = OnWeaponUpgradeAreaExit;
    const Event<UIPosition>& InvokeOnRangeWeaponMaxLevel = OnRangeWeaponMaxLevel;
    const Event<>& InvokeOnRangeWeaponUpgradeAreaExit = OnRangeWeaponUpgradeAreaExit;
    const Event<int, int>& InvokeOnEnemyRegionKillDefenceBoss = OnEnemyRegionKillDefenceBoss;
    const Event<int, int>& InvokeOnEnemyRegionEnter = OnEnemyRegionEnter;
    const Event<int>& InvokeOnEnemyRegionUpdate = OnEnemyRegionUpdate;
    const Event<>& InvokeOnEnemyRegionExit = OnEnemyRegionExit;
    const Event<>& InvokeOnRegionCatched = OnRegionCatched;
    const decltype(OnRegionShowResources)& InvokeRegionShowResources = OnRegionShowResources;
    const Event<>& InvokeRegionHideResources = OnRegionHideResources;
    const decltype(OnAttackRegion)& InvokeOnAttackRegion = OnAttackRegion;
    const Event<>& InvokeOnAttackRegionWin = OnAttackRegionWin;
    const Event<>& InvokeOnAttackRegionLose = OnAttackRegionLose;
    const Event<>& InvokeOnStopAttackRegionBG = OnStopRegionAttackBG;
    const decltype(OnHireZuvoAreaEnter)& InvokeOnHireZuvoAreaEnter = OnHireZuvoAreaEnter;
    const Event<>& InvokeOnHireZuvoAreaExit = OnHireZuvoAreaExit;
    const decltype(OnCraftAreaEnter)& InvokeOnCraftAreaEnter = OnCraftAreaEnter;
    const Event<>& InvokeOnCraftAreaExit = OnCraftAreaExit;
    const decltype(OnRVResourceStackAreaEnter)& InvokeOnRVResourceStackAreaEnter = OnRVResourceStackAreaEnter;
    const Event<>& InvokeOnRVResourceStackAreaExit = OnRVResourceStackAreaExit;
    const decltype(OnShowWorkbenchRVUI)& InvokeOnShowWorkbenchRVUI = OnShowWorkbenchRVUI;
    const Event<>& InvokeOnHideWorkbenchRVUI = OnHideWorkbenchRVUI;
    const Event<Vector2>& InvokeOnShowNoInternetUIPopUp = OnShowNoInternetUIPopUp;
    const Event<>& InvokeOnShowRateUs = OnShowRateUs;
    const Event<>& InvokeOnHideRateUs = OnHideRateUs;
    const Event<>& InvokeOnShowMap = OnShowMap;
    const Event<>& InvokeOnCloseMap = OnCloseMap;
    const Event<>& InvokeOnCatchMapRegion = OnCatchMapRegion;
    const Event<bool>& InvokeOnMapRegionAttack = OnMapRegionAttack;
    const Event<>& InvokeOnOpenMapButtonClick = OnOpenMapButtonClick;
    const Event<LocationKey>& InvokeOnEnterLocation = OnEnterLocation;
    const Event<Action>& InvokeOnAddDeathDropCallback = OnAddDeathDropCallback;
    const Event<int, Action>& InvokeOnLevelUpAnimationEnd = OnLevelUpAnimationEnd;
    const Event<>& InvokeOnModifiersUIShow = OnModifiersUIShow;
    const Event<>& InvokeOnModifiersUIHide = OnModifiersUIHide;
    const Prompt& InvokeOnShowBoatMountUI = OnShowBoatMountUI;
    const Event<>& InvokeOnHideBoatMountUI = OnHideBoatMountUI;
    const Prompt& InvokeOnShowBoatDismountUI = OnShowBoatDismountUI;
    const Event<>& InvokeOnHideBoatDismountUI = OnHideBoatDismountUI;
    const Prompt& InvokeOnSpawnBoatUIShow = OnSpawnBoatUIShow;
    const Event<>& InvokeOnSpawnBoatUIHide = OnSpawnBoatUIHide;
    const Prompt& InvokeOnShowCartMountUI = OnShowCartMountUI;
    const Event<>& InvokeOnHideCartMountUI = OnHideCartMountUI;
    const Prompt& InvokeOnShowCartDismountUI = OnShowCartDismountUI;
    const Event<>& InvokeOnHideCartDismountUI = OnHideCartDismountUI;
    const Prompt& InvokeOnShowActivateUI = OnShowActivateUI;
    const Event<>& InvokeOnHideActivateUI = OnHideActivateUI;

private:
    void OnCreate() override { Instance = this; }

    Ref<CanvasGroup> uiMainContent;
    Ref<CanvasGroup> uiMapContent;
};

}  // namespace scrap
