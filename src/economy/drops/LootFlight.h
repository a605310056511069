#pragma once

#include "economy/catalogue/ResourceType.h"

namespace scrap {

class InventoryDataHolder;
class Object;

/// Credits loot at once, and flies up to `maxModels` models of it from its source in a high arc.
void GiveLoot(ResourceType type, int count, Object& source, InventoryDataHolder& receiver, int maxModels);

}  // namespace scrap
