/*
 * Multiplies the alpha and combines the input switches of the groups from the root down to an
 * object. The plain recursion and the cached way up both apply the same single step per object,
 * from the top down. Groups that ignore their parents also enter a shared list, so that a walk
 * over widgets can tell whether a faded branch still holds something to visit.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"
#include "engine/ui/Rect.h"

namespace scrap {
namespace {

// A group stays listed after it stops ignoring its parents, is disabled or dies, so readers must
// test for all three.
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

// Runs again each time the group is enabled; adding uniquely keeps it listed once.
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

// An object above several such groups is listed once for each of them.
void CanvasGroup::AboveShownIgnoring(std::vector<const Object*>& above) {
    above.clear();
    for (const Ref<CanvasGroup>& group : RunLocal<IgnoringGroups>()) {
        if (!group || !group->ignoreParents || !group->IsActiveAndEnabled() || group->alpha <= 0) continue;
        for (const Object* object = &group->GetObject(); object; object = object->Parent()) above.push_back(object);
    }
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

GroupState GroupsUp::Of(const Object& object) const {
    // The way up holds while each object on it still has the parent it had, and no rectangle has been made that
    // might stand on it.
    const Object* step = &object;
    bool holds = madeCount == Rect::MadeCount();
    for (size_t i = 0; holds && i < wayUp.size(); ++i) {
        holds = step && wayUp[i].object.Get() == step;
        if (holds) step = step->Parent();
    }
    // A step left over means that the former root now has a parent, or that nothing was kept yet,
    // so the way is walked anew.
    if (!holds || step) {
        wayUp.clear();
        for (Object* up = &const_cast<Object&>(object); up; up = up->Parent()) {
            wayUp.push_back({up, up->GetComponent<Rect>()});
        }
        madeCount = Rect::MadeCount();
    }
    GroupState state;
    // Kept from the object upwards, so read backwards: a group that ignores its parents must drop
    // what came before it.
    for (auto up = wayUp.rbegin(); up != wayUp.rend(); ++up) {
        const Rect* rect = up->rect.Get();
        state = state.Through(rect ? rect->Group() : nullptr);
    }
    return state;
}

// Below alpha 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents. A disabled group
// passes the state on unchanged, even if it is set to ignore them.
GroupState GroupState::Through(const CanvasGroup* group) const {
    if (!group || !group->IsEnabled()) return *this;
    const GroupState above = group->IgnoresParents() ? GroupState() : *this;
    return {above.alpha * group->Alpha(), above.interactable && group->IsInteractable(),
            above.blocksRays && group->BlocksRays()};
}

}  // namespace scrap
