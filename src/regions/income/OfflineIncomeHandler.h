#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/core/Routine.h"

namespace scrap {

class MoveResourceController;
class PlayerController;

/// Pours an income into the player's inventory while a few of its resources fly about him.
class OfflineIncomeHandler {
public:
    OfflineIncomeHandler();

    void HandleResources(const ResourceTable& resources) const;

private:
    // They run on the resource mover, so each takes its own copy of the handler.
    static Routine Credit(OfflineIncomeHandler handler, ResourceTable resources);
    static Routine Fly(OfflineIncomeHandler handler, ResourceType type, int amount);

    Ref<PlayerController> playerController;
    Ref<MoveResourceController> moveResourceController;
    int maxAnimatedResources = 4;
    int minAnimatedResources = 1;
};

}  // namespace scrap
