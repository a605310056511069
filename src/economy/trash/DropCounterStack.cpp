#include "economy/trash/DropCounterStack.h"

#include "economy/transfer/ResourceDropCounter.h"
#include "engine/scene/Pool.h"

namespace scrap {

void DropCounterStack::ShowDropCounter(ResourceType type, const Look& look) {
    Ref<ResourceDropCounter>& counter = dropCounters[type];
    if (counter) {
        counter->AddValue(1);
        counter->StopAllRoutines();
    } else {
        const Vector3 position = look.lowestPosition + Axis::up * curYCounterOffset;
        curYCounterOffset += look.spacing;
        counter = Pool::Spawn<ResourceDropCounter>(look.counter, position);
        counter->Setup(type, "+{0}", position, 1);
    }
    counter->StartRoutine(HideCounterRoutine(this, counter, look.hideDelay, look.spacing));
}

Routine DropCounterStack::HideCounterRoutine(Ref<DropCounterStack> stack, Ref<ResourceDropCounter> counter, float delay,
                                             float spacing) {
    co_await Seconds(delay);
    counter->Hide();
    if (!stack) co_return;
    stack->dropCounters.Remove(counter->visualizeResourseType);
    stack->curYCounterOffset -= spacing;
}

}  // namespace scrap
