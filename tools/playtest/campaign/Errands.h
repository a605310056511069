#pragma once

#include "playtest/campaign/Supplies.h"

namespace scrap {

class IGetUniqueId;

/// The things there are to do in a location. Each looks at the scene, does one piece of work if there is any,
/// and says whether it did.
namespace Errands {

/// The one errand that takes the bot elsewhere, and that it also runs in a finished location.
bool DefendRegion(Bot& bot);

bool TakePickups(Bot& bot);
bool TakeStacks(Bot& bot);
bool RunQuests(Bot& bot);
bool UpgradeWeapon(Bot& bot);
bool BuyGun(Bot& bot);
bool FreeCaptive(Bot& bot);
bool UseDevices(Bot& bot);
bool PayNextBlocker(Bot& bot);
bool FightBosses(Bot& bot);
bool HireWorker(Bot& bot);
bool Trade(Bot& bot);
/// Waits for a build by coming back when it is done, and notes the place's wishes in `Bot::awaited`.
bool BuildStatue(Bot& bot);
bool BuildBoat(Bot& bot);
bool GoFishing(Bot& bot);
bool HaulCargo(Bot& bot);

/// In the order in which the bot considers them.
constexpr bool (*all[])(Bot&) = {TakePickups, TakeStacks,  RunQuests,      UpgradeWeapon, BuyGun,
                                 FreeCaptive, UseDevices,  PayNextBlocker, FightBosses,   HireWorker,
                                 Trade,       BuildStatue, BuildBoat,      GoFishing,     HaulCargo};

/// One of the fields that inspection shows.
Json FieldOf(const Tracked& thing, std::string_view field);
/// A flag of the record that a thing keeps; false before it has one.
bool IsRecorded(const IGetUniqueId& thing, std::string_view flag);
bool CanReach(const Component& thing);

}  // namespace Errands

}  // namespace scrap
