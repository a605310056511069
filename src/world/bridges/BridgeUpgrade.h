#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "world/blockers/BlockerBase.h"

namespace scrap {

class BridgeAppearingHolder;
class BridgeUpgradeData;

/// A blocker that is paid in levels. Each level builds one section, and the last opens the tile.
class BridgeUpgrade : public BlockerBase {
public:
    struct SaveAutoData {
        static void Describe(Fields<SaveAutoData>& fields);

        int currentUpgradeLevel = 0;
        SavedResourceData ResourceData;
    };

    static void Describe(Fields<BridgeUpgrade>& fields);

    /// Reveals the section of a level, counted from 0.
    void UpdateVizual(int level);

    const BridgeUpgradeData& Levels() const { return *upgradeCostProgression; }
    /// The number of levels completed.
    int CurrentUpgradeLevel() const { return currentUpgradeLevel; }

private:
    void Validate() override;
    void OnCreate() override;
    void SetupCost() override;
    void CheckIsOpened() override;
    void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker) override;
    void Save() override;
    void Load() override;
    void SetupLoadedData() override;

    std::string ProgressKey() const { return uniqueIdentificator + "_AutoUpgrade"; }
    int LevelCount() const;
    void ReadProgress();
    void BeginNextLevel();
    void Finish();

    Ref<BridgeUpgradeData> upgradeCostProgression;
    std::vector<Ref<BridgeAppearingHolder>> appearingElements;
    int currentUpgradeLevel = 0;
};

}  // namespace scrap
