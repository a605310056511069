/*
 * Keeps one live counter for each resource and gives it a place in the stack. Each unit restarts
 * the counter's hide routine, and when that runs out the counter hides and its entries leave both
 * tables, so the next unit of that resource spawns a new one.
 */
#include "economy/trash/DropCounterStack.h"

#include "economy/transfer/ResourceDropCounter.h"
#include "engine/scene/Pool.h"

namespace scrap {

void DropCounterStack::ShowDropCounter(ResourceType type, const Look& look) {
    Ref<ResourceDropCounter>& counter = dropCounters[type];
    if (counter) {
        counter->AddValue(1);
        // Cancels the pending hide. This has to come before the new routine starts below, or it
        // would stop that one too.
        counter->StopAllRoutines();
    } else {
        // With places 0 and 2 taken, the search ends at 1, one `spacing` above the lowest
        // position.
        int place = 0;
        while (std::ranges::any_of(places, [place](const auto& entry) { return entry.second == place; })) ++place;
        places[type] = place;
        curYCounterOffset = static_cast<float>(place) * look.spacing;
        const Vector3 position = look.lowestPosition + Axis::up * curYCounterOffset;
        counter = Pool::Spawn<ResourceDropCounter>(look.counter, position);
        counter->Setup(type, "+{0}", position, 1);
    }
    counter->StartRoutine(HideCounterRoutine(this, counter, look.hideDelay, look.spacing));
}

// The parameters are values, since the caller's Look may be gone long before the delay ends.
Routine DropCounterStack::HideCounterRoutine(Ref<DropCounterStack> stack, Ref<ResourceDropCounter> counter, float delay,
                                             float spacing) {
    co_await Seconds(delay);
    counter->Hide();
    if (!stack) co_return;
    stack->dropCounters.Remove(counter->visualizeResourseType);
    stack->places.Remove(counter->visualizeResourseType);
    stack->curYCounterOffset = std::max(0.0f, stack->curYCounterOffset - spacing);
}

}  // namespace scrap
