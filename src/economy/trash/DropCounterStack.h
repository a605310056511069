#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/core/Routine.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class ResourceDropCounter;

/// The floating counters over a source: one for each resource that it gave lately, stacked upwards.
class DropCounterStack : public Tracked {
public:
    struct Look {
        Prefab counter;
        Vector3 lowestPosition;
        float spacing;
        float hideDelay;
    };

    /// Counts one more unit, and keeps that resource's counter up for another `hideDelay`.
    void ShowDropCounter(ResourceType type, const Look& look);

private:
    /// Static, so that a counter still hides when its source is gone.
    static Routine HideCounterRoutine(Ref<DropCounterStack> stack, Ref<ResourceDropCounter> counter, float delay,
                                      float spacing);

    Table<ResourceType, Ref<ResourceDropCounter>> dropCounters;
    /// Which place up the stack each counter holds. A new one takes the lowest free place, so that it never lands on
    /// one that is still up after a lower one hid.
    Table<ResourceType, int> places;
    float curYCounterOffset = 0;
};

}  // namespace scrap
