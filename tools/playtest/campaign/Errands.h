#pragma once

#include "playtest/campaign/Supplies.h"

namespace scrap {

/// The things there are to do in a location. Each looks at the scene, does one piece of work if there is any,
/// and says whether it did.
namespace Errands {

/// The one errand that takes the bot elsewhere, and that it also runs in a finished location.
bool DefendRegion(Bot& bot);

bool TakePickups(Bot& bot);
bool RunQuests(Bot& bot);
bool UpgradeWeapon(Bot& bot);
bool FreeCaptive(Bot& bot);
bool UseDevices(Bot& bot);
bool PayNextBlocker(Bot& bot);
bool FightBosses(Bot& bot);
bool HireWorker(Bot& bot);

/// In the order in which the bot considers them.
constexpr bool (*all[])(Bot&) = {TakePickups, RunQuests,      UpgradeWeapon, FreeCaptive,
                                 UseDevices,  PayNextBlocker, FightBosses,   HireWorker};

}  // namespace Errands

}  // namespace scrap
