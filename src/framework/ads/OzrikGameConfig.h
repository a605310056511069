#pragma once

#include <string>
#include <string_view>

#include "engine/serial/Record.h"

namespace scrap {

/// The game settings that the service delivers; `OzrikApp::GameConfig()` has them. What was not delivered is empty or
/// 0.
struct OzrikGameConfig {
    /// A text may be delivered as nested JSON. A field of the wrong kind is logged and keeps its default.
    static OzrikGameConfig From(const Json& delivered);

    std::string OpenBlockerCostData;
    std::string BridgeUpgradeCostData;
    std::string RVResourceStackData;
    std::string TrashCanData;
    std::string OfflineIncomeData;
    std::string ModifiersUpgradesData;
    int IsMapEnabled = 0;
    /// In hours.
    int regionAttackTimePeriod = 0;
};

void WarnOfUnreadableRemoteValue(std::string_view name, const DataError& error);

/// Overwrites the fields of `target` that a remote JSON text holds. An unreadable text is logged under `name` and,
/// like an empty one, changes nothing:
///     ApplyRemoteText("TrashCanData", OzrikApp::GameConfig().TrashCanData, *this);
template <class T>
void ApplyRemoteText(std::string_view name, std::string_view text, T& target) {
    try {
        Record::Overwrite(text, target);
    } catch (const DataError& error) {
        WarnOfUnreadableRemoteValue(name, error);
    }
}

}  // namespace scrap
