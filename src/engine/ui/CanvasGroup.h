#pragma once

#include "engine/ui/Widget.h"

namespace scrap {

/// Fades all widgets on and below its object, and switches their input. Alpha never affects input.
/// A disabled group has no effect.
class CanvasGroup : public Widget {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether its controls react.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether presses stop at its widgets or pass through them.
    bool BlocksRays() const { return blocksRays; }
    void SetBlocksRays(bool value) { blocksRays = value; }
    /// Sets both of the above.
    void SetInput(bool value) { interactable = blocksRays = value; }
    bool IgnoresParents() const { return ignoreParents; }
    void SetIgnoreParents(bool value);
    /// Whether some group below `object` may show though `object` is faded out, or with `faded`, also one that is
    /// itself faded out, such as one that may still catch presses where `object` lets them through.
    static bool IsAnyIgnoringBelow(const Object& object, bool faded = false);
    /// The objects on and above each group that ignores those above it and is not faded out: those that
    /// `IsAnyIgnoringBelow` is true of, for asking of many objects at one moment.
    static void AboveShownIgnoring(std::vector<const Object*>& above);

    /// The group is the target, apart from its object.
    Tween TweenAlpha(float end, float duration);
    void KillTweens() { Tweens::Kill(*this); }
    void CompleteTweens() { Tweens::Complete(*this); }

protected:
    void Validate() override;
    void OnEnable() override { SetIgnoreParents(ignoreParents); }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRays = true;
    bool ignoreParents = false;
    /// Content's short way to say alpha 0 and no input.
    bool hidden = false;
};

/// What the groups above a widget add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRays = true;

    static GroupState Of(const Object& object);
    /// The group on `object` itself, if any.
    static const CanvasGroup* GroupOn(const Object& object);
    /// The state below `group`, which may be null.
    GroupState Through(const CanvasGroup* group) const;
};

/// `GroupState::Of` for an object asked every frame: the way up from it, with the rectangle of each object on it, is
/// kept while it holds, so that only the groups' own state is read again.
class GroupsUp {
public:
    GroupState Of(const Object& object) const;

private:
    struct Step {
        Ref<Object> object;
        Ref<Rect> rect;
    };
    mutable std::vector<Step> wayUp;
    mutable std::uint64_t madeCount = 0;
};

}  // namespace scrap
