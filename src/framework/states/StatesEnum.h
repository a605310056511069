#pragma once

#include "engine/core/Enum.h"

namespace scrap {

/// The kinds of state of the player and of AI characters.
NAMED_ENUM(StatesEnum, Idle, Patrol, Rest, AttackMeelee, AttackRange, LootTrash, LootCloth, RunToTrash, RunToCharacter,
           RunToLootBase, DropItemsToLootBase, NewWeapon, LvlUp, Stan, WaterLootTrash);

/// The kind of target that a state looks for.
NAMED_ENUM(StateDataCheckType, Character, Item, LootBase, Cloth);

}  // namespace scrap
