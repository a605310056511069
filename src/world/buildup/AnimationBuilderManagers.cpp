/*
 * Finds the build-up parts of one wave when the manager is created, then shows, hides or gradually
 * reveals them. The gradual reveal sorts the parts by distance to the player and starts them in
 * batches with a short pause after each. The instant methods walk the same list in whatever order
 * it has.
 */
#include "world/buildup/AnimationBuilderManagers.h"

#include "framework/registry/Singleton.h"
#include "player/character/PlayerController.h"
#include "world/buildup/RevealSteps.h"

namespace scrap {

REGISTER_TYPE(GroundAnimationBuilderManager);
REGISTER_TYPE(DecorationAnimationBuilderManager);
REGISTER_TYPE(HouseAnimationBuilderManager);
REGISTER_TYPE(InteractableAnimationBuilderManager);
REGISTER_TYPE(CharactersAnimationBuilderManager);

void AnimationBuilderManagerBase::Describe(Fields<AnimationBuilderManagerBase>& fields) { FIELDS(queueData); }

void AnimationBuilderManagerBase::Initialization() {
    player = Singleton::GetSingleton<PlayerController>();
    animationParts = GetObject().GetComponentsInChildren<IAnimationBuilderPart>(Search::ActiveOnly);
}

RoutineHandle AnimationBuilderManagerBase::BuildParts() { return StartRoutine(Reveal()); }

void AnimationBuilderManagerBase::DestroyPartsImmediatly() {
    for (const auto& part : animationParts) {
        if (part) part->DestroyPartImmediatly();
    }
}

void AnimationBuilderManagerBase::BuildPartsImmediatly() {
    for (const auto& part : animationParts) {
        if (part) part->BuildPartsImmediatly();
    }
}

Routine AnimationBuilderManagerBase::Reveal() {
    // Dead parts have to go before the sort, which calls GetPosition on every entry without a
    // check.
    RemoveDead(animationParts);
    if (animationParts.empty()) co_return;
    const Vector3 playerPosition = player->Position();
    SortBy(animationParts, [&](const auto& part) { return SqrDistance(playerPosition, part->GetPosition()); });

    const auto steps = SplitIntoSteps(animationParts, animationTime);
    RoutineHandle lastPart;
    for (const auto& step : steps) {
        for (const auto& part : step) {
            if (part) lastPart = part->BuildPart();
        }
        co_await Seconds(minPause);
    }
    // Earlier parts are not awaited: the routine ends with the part that was started last.
    co_await lastPart;
}

}  // namespace scrap
