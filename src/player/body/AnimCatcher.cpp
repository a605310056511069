/*
 * Passes the named events of animation clips on to the matching members of AnimCatcher. OnCreate
 * subscribes to the Animator on the same object; each clip event is then looked up by name in a
 * table of member functions and called on this instance.
 */
#include "player/body/AnimCatcher.h"

#include "engine/anim/Animator.h"

namespace scrap {

REGISTER_TYPE(AnimCatcher);

namespace {

// The keys must match the names in the clips letter for letter, the spelling "Mellee" included. A
// new clip event needs a row here, or it ends in the exception below.
const Table<std::string_view, void (AnimCatcher::*)()> raisers = {
    {"OnMelleeAttackStartEventInvoke", &AnimCatcher::OnMelleeAttackStartEventInvoke},
    {"OnMelleeAttackEventInvoke", &AnimCatcher::OnMelleeAttackEventInvoke},
    {"OnMelleeAttackEndEventInvoke", &AnimCatcher::OnMelleeAttackEndEventInvoke},
    {"OnRangeAttackStartEventInvoke", &AnimCatcher::OnRangeAttackStartEventInvoke},
    {"OnRangeAttackEventInvoke", &AnimCatcher::OnRangeAttackEventInvoke},
    {"OnRangeAttackEndEventInvoke", &AnimCatcher::OnRangeAttackEndEventInvoke},
    {"OnItemsCollectStartEventInvoke", &AnimCatcher::OnItemsCollectStartEventInvoke},
    {"OnItemsCollectEventInvoke", &AnimCatcher::OnItemsCollectEventInvoke},
    {"OnWaterItemsCollectEventInvoke", &AnimCatcher::OnWaterItemsCollectEventInvoke},
    {"OnItemsCollectEndEventInvoke", &AnimCatcher::OnItemsCollectEndEventInvoke},
    {"OnLeftFootInGroundEventInvoke", &AnimCatcher::OnLeftFootInGroundEventInvoke},
    {"OnRightFootInGroundEventInvoke", &AnimCatcher::OnRightFootInGroundEventInvoke},
};

}  // namespace

void AnimCatcher::OnCreate() {
    GetObject().RequireComponent<Animator>().OnClipEvent.Subscribe(this, &AnimCatcher::Animator_OnClipEvent);
}

void AnimCatcher::Animator_OnClipEvent(const std::string& name) {
    const auto raiser = raisers.GetOr(name);
    // A name without a row yields an empty pointer, which must not be called.
    if (!raiser) throw DataError("a clip has the unknown event " + name);
    (this->*raiser)();
}

}  // namespace scrap
