#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

namespace scrap {

/// A widget that answers the pointer. The control that a finger presses keeps it until its release.
class Control : public Widget {
public:
    static void Describe(Fields<Control>& fields);

    /// Its own switch; while off it looks greyed out.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether it, and the groups above it, let it react now.
    bool AcceptsInput() const;
    bool IsPressed() const { return pressed; }

    /// A press on it is over, wherever the finger is by then.
    Event<> OnPointerUp;

protected:
    friend class CanvasWalk;
    friend class Pointers;
    friend class Rect;

    /// Positions are pixels.
    virtual void Press(Vector2 /*position*/) {}
    virtual void Drag(Vector2 /*position*/) {}
    /// The press is over, for whatever reason.
    virtual void Release() {}
    /// After `Release`, when the finger was lifted over the control.
    virtual void Click() {}
    /// Otherwise a scroll view above takes over a finger that moves.
    virtual bool KeepsDrags() const { return false; }
    /// Otherwise only its graphics that block rays catch presses.
    virtual bool CatchesPresses() const { return true; }
    /// Its rectangle, and all below it, were laid out.
    virtual void OnLaidOut() {}
    /// It is drawn at this scale; the object's own is left to the game.
    virtual float FeedbackScale() const { return 1; }

private:
    bool interactable = true;
    /// How far outside its rectangle a press still counts.
    float reach = 0;
    bool pressed = false;
    GroupsUp groupsUp;
};

}  // namespace scrap
