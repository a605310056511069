#include "engine/ui/CanvasGroup.h"

#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"

namespace scrap {
namespace {

struct IgnoringGroups : std::vector<Ref<CanvasGroup>> {};

}  // namespace

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    FIELDS(alpha, interactable, blocksRays, ignoreParents, hidden);
    ACTIONS(SetAlpha, SetInput);
}

void CanvasGroup::Validate() {
    if (!hidden) return;
    alpha = 0;
    SetInput(false);
}

void CanvasGroup::SetIgnoreParents(bool value) {
    ignoreParents = value;
    if (!value) return;
    RemoveDead(RunLocal<IgnoringGroups>());
    AddUnique(RunLocal<IgnoringGroups>(), this);
}

bool CanvasGroup::IsAnyIgnoringBelow(const Object& object, bool faded) {
    return std::ranges::any_of(RunLocal<IgnoringGroups>(), [&](const Ref<CanvasGroup>& group) {
        return group && group->ignoreParents && group->IsActiveAndEnabled() && (faded || group->alpha > 0) &&
               group->GetObject().IsUnder(object);
    });
}

Tween CanvasGroup::TweenAlpha(float end, float duration) {
    return Tweens::To(
        *this, [this] { return alpha; }, [this](float value) { SetAlpha(value); }, end, duration);
}

GroupState GroupState::Of(const Object& object) {
    const GroupState above = object.Parent() ? Of(*object.Parent()) : GroupState();
    return above.Through(GroupOn(object));
}

const CanvasGroup* GroupState::GroupOn(const Object& object) {
    // A group lives in a rectangle, which knows it.
    const Rect* rect = object.GetComponent<Rect>();
    return rect ? rect->Group() : nullptr;
}

GroupState GroupState::Through(const CanvasGroup* group) const {
    if (!group || !group->IsEnabled()) return *this;
    const GroupState above = group->IgnoresParents() ? GroupState() : *this;
    return {above.alpha * group->Alpha(), above.interactable && group->IsInteractable(),
            above.blocksRays && group->BlocksRays()};
}

}  // namespace scrap
