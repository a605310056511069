/*
 * Adds up the income of the player's regions for the time he was away and offers it on a panel
 * once the loading screen has gone. Start calculates the total straight away and keeps it in
 * `totalIncomeTable` until the panel reports a choice. The continue button pays it once over, and
 * a watched ad pays it times `RvMultiplier`. Both ways end in Pay, which hands the amounts to the
 * handler and empties the table.
 */
#include "regions/income/OfflineIncomeController.h"

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/OzrikApp.h"
#include "framework/hub/UIController.h"
#include "framework/time/UserTimeTracker.h"
#include "regions/income/OfflineIncomeUI.h"
#include "regions/region/RegionDataController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

constexpr double secondsPerMinute = 60;
constexpr double minutesPerHour = 60;

/// Every amount times `factor`, but at most `cap`, and without those that are then not positive.
ResourceTable Multiplied(const ResourceTable& amounts, int factor, int cap = std::numeric_limits<int>::max()) {
    ResourceTable products;
    for (const auto& [type, amount] : amounts) {
        // Multiplied in 64 bits, since the product of two ints may not fit in an int; the cap then
        // brings it back into range. A yield of 3 a minute over 360 minutes is 1080, which a cap
        // of 1000 cuts to 1000.
        const std::int64_t product = std::min<std::int64_t>(std::int64_t{amount} * factor, cap);
        // Leaving out zero amounts lets an empty table mean that there is nothing to offer.
        if (product > 0) products[type] = static_cast<int>(product);
    }
    return products;
}

}  // namespace

REGISTER_TYPE(OfflineIncomeController);

void OfflineIncomeController::Describe(Fields<OfflineIncomeController>& fields) {
    FIELDS(offlineIncomeUI);
    INSPECT(totalIncomeTable);
}

void OfflineIncomeController::Start() {
    offlineIncomeData = Singleton::GetSingleton<OfflineIncomeData>();
    // When the feature is off, nothing is subscribed and the total stays empty, so the panel is
    // never opened from here.
    if (!offlineIncomeData->OfflineIncomeEnabled) return;
    regionsData = Singleton::GetSingleton<RegionDataController>();
    userTimeTracker = Singleton::GetSingleton<UserTimeTracker>();
    uIController = Singleton::GetSingleton<UIController>();
    offlineIncomeHandler.emplace();
    sceneController = Singleton::GetSingleton<SceneController>();

    sceneController->OnLoadingScreenHide.Subscribe(this, &OfflineIncomeController::SceneController_OnLoadingScreenHide);
    offlineIncomeUI->OnContinueButtonPressed.Subscribe(this, [this] { Pay(1); });
    offlineIncomeUI->OnRvButtonPressed.Subscribe(this, &OfflineIncomeController::UI_OnRvButtonPressed);
    CalculateOfflineIncome();
}

void OfflineIncomeController::CalculateOfflineIncome() {
    // Filled first, because GetIncomeFromRegions filters by this list.
    locationsWithIncome = GetLocationsWithIncome();
    if (IsLocationsWithIncomeAvailable()) CalculateIncomeFromRegions(GetIncomeFromRegions());
}

std::vector<LocationKey> OfflineIncomeController::GetLocationsWithIncome() const {
    std::vector<LocationKey> locations;
    for (const auto& record : regionsData->GetAllRegions().regionDataList) {
        if (record.isPlayerRegion) locations.push_back(record.location);
    }
    return locations;
}

std::vector<RegionsIncome> OfflineIncomeController::GetIncomeFromRegions() const {
    // A copy, so that the filtering leaves the shared configuration as it was.
    std::vector<RegionsIncome> rows = offlineIncomeData->IncomeTable;
    std::erase_if(rows, [this](const RegionsIncome& row) { return !Contains(locationsWithIncome, row.Location); });
    return rows;
}

void OfflineIncomeController::CalculateIncomeFromRegions(const std::vector<RegionsIncome>& rows) {
    const double away = userTimeTracker->OfflineTime() / secondsPerMinute;
    // The limit is applied before the cut to whole minutes. With a maximum of 6 hours, 5400 s away
    // count as 90 minutes and a whole day as 360.
    const int minutes = TruncateToInt(std::min(away, offlineIncomeData->MaxHoursOffline * minutesPerHour));
    // Less than a full minute away yields nothing, and neither does a negative time.
    if (minutes <= 0) return;
    for (const RegionsIncome& row : rows) {
        // The cap holds for one row at a time, before the rows are summed: two regions at a cap of
        // 1000 can bring 2000 of a type together.
        AddToTotalIncome(
            Multiplied(row.GetIncomeTablePerMinute(), minutes, offlineIncomeData->MaxResourceAmountPerType));
    }
}

void OfflineIncomeController::AddToTotalIncome(const ResourceTable& income) {
    for (const auto& [type, amount] : income) {
        int& total = totalIncomeTable[type];
        // Summed as double, where two ints cannot overflow.
        total = TruncateToInt(static_cast<double>(total) + amount);
    }
}

void OfflineIncomeController::SceneController_OnLoadingScreenHide() {
    // Later loading screens must not bring the offer up again.
    sceneController->OnLoadingScreenHide.Unsubscribe(this);
    if (IsIncomeEnoughToShow()) ShowUI();
}

void OfflineIncomeController::ShowUI() {
    offlineIncomeUI->Init(totalIncomeTable, offlineIncomeData->RvMultiplier);
    offlineIncomeUI->Show();
}

void OfflineIncomeController::UI_OnRvButtonPressed() {
    // Locked before the ad is requested, so that neither button can be pressed while it runs. The
    // lock is lifted again if no ad could be shown.
    offlineIncomeUI->SetPressable(false);
    const ADSController::RewardCallback onClosed{this, &OfflineIncomeController::Ad_OnClosed};
    if (ADSController::TryShowRewarded(OzrikApp::AD_REWARDED_GETX2_OFFLINE_INCOME, onClosed)) return;
    offlineIncomeUI->SetPressable(true);
    uIController->InvokeOnShowNoInternetUIPopUp(Rect::Of(offlineIncomeUI->RvButton().GetObject()).ScreenCenter());
}

void OfflineIncomeController::Ad_OnClosed(bool isEarned) {
    offlineIncomeUI->Hide();
    if (isEarned) Pay(offlineIncomeData->RvMultiplier);
}

void OfflineIncomeController::Pay(int multiplier) {
    offlineIncomeHandler->HandleResources(Multiplied(totalIncomeTable, multiplier));
    // Without this, a second press while the panel fades out would pay the same income again.
    totalIncomeTable.Clear();
}

}  // namespace scrap
