/*
 * Holds what timed stations show while they work: the panel, the idle and work animations, and a
 * pooled counter for the output. Subclasses call ShowQueue and StartWork when a queue begins,
 * StartCraft and ShowOutput around each craft, and EndWork when it runs dry.
 */
#include "economy/crafting/TimedStationBase.h"

#include "economy/crafting/TimeCraftProcessUI.h"
#include "economy/transfer/ResourceDropCounter.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Pool.h"

namespace scrap {

namespace {

constexpr float animationFade = 0.5f;
constexpr float longestCounterLife = 5;

}  // namespace

void TimedStationBase::Describe(Fields<TimedStationBase>& fields) {
    fields.Base<CraftWorkbench>();
    FIELDS(resourceDropCounterPrefab, resourceDropCounterSpawnParrent, timeCraftProcessUI, animator, idleAnimationKey,
           workAnimationKey);
}

void TimedStationBase::Validate() {
    CraftWorkbench::Validate();
    // The production loops wait this long for each craft, so at 0 a queue would run off with
    // hardly a pause.
    if (Recipe().craftTime <= 0) throw DataError("a timed station needs a craftTime above 0");
}

void TimedStationBase::ShowQueue(int craftCount) const {
    timeCraftProcessUI->Init(Recipe().outResource, craftCount);
    timeCraftProcessUI->Show();
    timeCraftProcessUI->UpdateCount(craftCount);
}

void TimedStationBase::StartWork() const { animator->CrossFade(workAnimationKey, animationFade); }

void TimedStationBase::StartCraft() const { timeCraftProcessUI->DoFillImage(1, Recipe().craftTime); }

void TimedStationBase::ShowOutput() const {
    Audio::Play("sounds/craft");
    const Vector3 position = resourceDropCounterSpawnParrent->Position();
    auto& counter = Pool::Spawn<ResourceDropCounter>(resourceDropCounterPrefab, position);
    // Hide comes after half a craft and the despawn after a fixed 5 seconds. With a craftTime of 4
    // the counter hides at 2; above 10 the despawn comes first.
    counter.CallAfter(Recipe().craftTime / 2, &ResourceDropCounter::Hide);
    Pool::Despawn(counter.GetObject(), longestCounterLife);
    counter.Setup(Recipe().outResource, "+{0}", position, Recipe().countOutResource);
}

void TimedStationBase::EndWork() const {
    animator->CrossFade(idleAnimationKey, animationFade);
    timeCraftProcessUI->Hide();
}

}  // namespace scrap
