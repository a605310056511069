#pragma once

#include "playtest/campaign/Supplies.h"

namespace scrap {

/// The things there are to do in a location. Each looks at the scene, does one piece of work if there is any,
/// and says whether it did.
namespace Errands {

bool PayNextBlocker(Bot& bot);

/// In the order in which the bot considers them.
constexpr bool (*all[])(Bot&) = {PayNextBlocker};

}  // namespace Errands

}  // namespace scrap
