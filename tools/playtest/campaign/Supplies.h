#pragma once

#include "economy/catalogue/ResourceType.h"
#include "playtest/campaign/Bot.h"

namespace scrap {

class CraftWorkbench;
class TrashCan;

/// Finds out from the scene where resources come from, and fetches them: from trash cans, and by crafting.
class Supplies {
public:
    explicit Supplies(Bot& hands) : bot(hands) {}

    /// Whether the open tiles can yield whatever of it the player lacks.
    static bool CanGet(const ResourceTable& amounts);
    /// Goes on until the player holds all of it; false when a source fails.
    bool Get(const ResourceTable& amounts);

    static int Held(ResourceType type);
    /// Whether the open tiles have a trash can or a workbench that yields it.
    static bool HasSource(ResourceType type, int depth = 0);
    /// What is left of a cost.
    static ResourceTable Remaining(const ResourceTable& cost, const ResourceTable& paid);

private:
    static Ref<TrashCan> BestCan(ResourceType type);
    static Ref<CraftWorkbench> BestBench(ResourceType type, int depth = 0);

    bool Get(ResourceType type, int amount);
    void Empty(Ref<TrashCan> can);
    bool Craft(Ref<CraftWorkbench> bench, int amount);

    Bot& bot;
};

}  // namespace scrap
