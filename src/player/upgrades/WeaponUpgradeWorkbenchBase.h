#pragma once

#include <limits>

#include "player/upgrades/WeaponUpgradeData.h"
#include "world/buildup/DropInPart.h"

namespace scrap {

class CameraController;
class CharactersWeaponController;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class MoveResourceController;
class PlayerController;
class UIController;

/// A bench that sells the next weapon of a ladder, and offers a missing resource for an advertisement.
class WeaponUpgradeWorkbenchBase : public DropInPart {
public:
    static void Describe(Fields<WeaponUpgradeWorkbenchBase>& fields);

    /// The upgrade panel's button. An interstitial may come first.
    void Buy();
    /// The offer panel's button.
    void OnRVGetResourceClick();

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) = 0;
    /// Also runs when the player dies here or the bench is unloaded, which no zone reports.
    virtual void Leave();

    virtual void FindCurNextWeapon() = 0;
    /// Makes it the player's weapon and presents it.
    virtual void GiveWeapon(Ref<WeaponStatsBase> weapon, Action onPresented) = 0;
    virtual void ShowUpgradePanel() = 0;
    virtual void ShowMaxLevelPanel() = 0;
    virtual void HidePanel() = 0;

    /// Opens the panels and, if there is something to buy, moves the camera in.
    void Show();
    void ShowPanels();
    /// Takes the current weapon's rungs within this bench's band of levels.
    void ChooseRungs(WeaponStatsBase& weapon, WeaponUpgradeData::Rung own, WeaponUpgradeData::Rung following,
                     WeaponUpgradeData::Rung firstOfBand);
    CharactersWeaponController& Weapons() const;

    Ref<Object> uiPosition;
    /// A weapon below this level is offered the first rung above it.
    int minWeaponLevel = 0;

    Ref<InteractableAreaHelper> interactableArea;
    Ref<WeaponUpgradeData> weaponUpgradeData;
    Ref<UIController> uIController;
    WeaponUpgradeData::Rung nextWeaponData;
    /// For a weapon that is on no rung it holds just that weapon.
    WeaponUpgradeDataPart curWeaponData;
    bool isPlayerInArea = false;

private:
    void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void LeaveIfInArea();
    void ShowIfInArea();
    void CheckToShowRV();
    void GrantOffer(ResourceType resource, int count);
    bool CheckCost(const WeaponUpgradeDataPart& rung) const;
    void Upgrade(const WeaponUpgradeDataPart& rung);

    Ref<Object> resoursesMovePoint;
    Ref<Object> rvUIPosition;
    Prefab resourceDropCounter;
    std::string resourceDropCounterTextFormat = "+{0}";
    /// A weapon of this level or above has no next rung here.
    int maxWeaponLevel = std::numeric_limits<int>::max();
    bool isShowRV = true;

    ResourceType rvResourceType{};
    int rvResourceCount = 0;
    bool isPurchasePending = false;
    Ref<PlayerController> player;
    Ref<MoveResourceController> moveResourceController;
    Ref<CameraController> cameraController;
};

}  // namespace scrap
