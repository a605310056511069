#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "player/upgrades/WeaponUpgradeWorkbenchBase.h"

namespace scrap {

class BlockerInfoUI;
class GlobalSaveData;

/// The bench of the melee ladder.
class MelleeWeaponUpgradeWorkbench : public WeaponUpgradeWorkbenchBase {
private:
    void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) override;
    void FindCurNextWeapon() override;
    void GiveWeapon(Ref<WeaponStatsBase> weapon, Action onPresented) override;
    void ShowUpgradePanel() override;
    void ShowMaxLevelPanel() override;
    void HidePanel() override;
};

/// The bench of the ranged ladder. Until guns are unlocked it only shows a bubble; it never takes `openCost`.
class RangeWeaponUpgradeWorkbench : public WeaponUpgradeWorkbenchBase {
public:
    static void Describe(Fields<RangeWeaponUpgradeWorkbench>& fields);

    void DoOpenShop() { HideClosedUI(); }
    void ShowClosedUI();
    void HideClosedUI();

private:
    void Start() override;
    void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker) override;
    void Leave() override;
    void FindCurNextWeapon() override;
    void GiveWeapon(Ref<WeaponStatsBase> weapon, Action onPresented) override;
    void ShowUpgradePanel() override;
    void ShowMaxLevelPanel() override;
    void HidePanel() override;
    void IsRangeWeaponUnlocked_OnValueChanged(bool isUnlocked);

    /// May be absent.
    Ref<BlockerInfoUI> blockerInfoUI;
    SavedResourceData openCost;
    Ref<GlobalSaveData> globalSaveData;
};

}  // namespace scrap
