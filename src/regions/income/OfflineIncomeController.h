/*
 * Declares the component that turns time away into a single offer of resources. The calculation
 * goes from owned locations to their income rows and on to `totalIncomeTable`, and the private
 * callbacks then show the panel and pay out.
 */
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "regions/income/OfflineIncomeData.h"
#include "regions/income/OfflineIncomeHandler.h"

namespace scrap {

class OfflineIncomeUI;
class RegionDataController;
class SceneController;
class UIController;
class UserTimeTracker;

/// Works out what the player's regions have yielded since the last run, and offers it once.
class OfflineIncomeController : public Component {
public:
    static void Describe(Fields<OfflineIncomeController>& fields);

    // Adds to the running total instead of replacing it, so a second call before the payout counts
    // the same absence twice.
    void CalculateOfflineIncome();
    bool IsLocationsWithIncomeAvailable() const { return !locationsWithIncome.empty(); }
    std::vector<LocationKey> GetLocationsWithIncome() const;
    std::vector<RegionsIncome> GetIncomeFromRegions() const;
    void CalculateIncomeFromRegions(const std::vector<RegionsIncome>& rows);
    void AddToTotalIncome(const ResourceTable& income);
    bool IsIncomeEnoughToShow() const { return !totalIncomeTable.IsEmpty(); }
    void ShowUI();

private:
    void Start() override;

    void SceneController_OnLoadingScreenHide();
    void UI_OnRvButtonPressed();
    void Ad_OnClosed(bool isEarned);
    void Pay(int multiplier);

    Ref<OfflineIncomeUI> offlineIncomeUI;
    // Optional because its constructor looks up singletons; it is built in Start, and stays empty
    // when offline income is switched off.
    std::optional<OfflineIncomeHandler> offlineIncomeHandler;
    Ref<OfflineIncomeData> offlineIncomeData;
    Ref<RegionDataController> regionsData;
    Ref<UserTimeTracker> userTimeTracker;
    Ref<SceneController> sceneController;
    Ref<UIController> uIController;
    std::vector<LocationKey> locationsWithIncome;
    ResourceTable totalIncomeTable;
};

}  // namespace scrap
