/*
 * Follows each finger from touch to lift by means of a `Grip`, found again by its finger's id. A
 * grip holds a control, a collider button or nothing. `Take` and `LetGo` set and clear the
 * control's `pressed` flag in pairs, and `Begin` reads it to keep a second finger off. A control
 * may lose its finger to a scroll view on the way; a click is decided only in `End`.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColliderButton.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

namespace scrap {
namespace {

// In canvas units.
constexpr float dragThreshold = 12;
constexpr float wheelStep = 60;

/// The scroll view round a widget, if the player can scroll it now.
ScrollView* ScrollViewOf(const Object& object) {
    auto* view = object.GetComponentInParent<ScrollView>();
    return view && view->IsScrollable() && view->AcceptsInput() && !view->IsPressed() ? view : nullptr;
}

}  // namespace

Control* Pointers::ControlAt(Vector2 pixels) {
    const Object* object = Interface::ObjectAt(pixels);
    return object ? object->GetComponentInParent<Control>() : nullptr;
}

void Pointers::Update() {
    for (const Touch& touch : Input::Touches()) {
        Errors::Guard(nullptr, [&] {
            if (touch.phase == TouchPhase::Began) return Begin(touch);
            const auto grip = std::ranges::find(grips, touch.fingerId, &Grip::fingerId);
            if (grip == grips.end()) return;
            if (touch.phase != TouchPhase::Ended) return Hold(*grip, touch);
            // Copied and removed first, so that an exception from a click handler cannot leave a
            // grip behind for a lifted finger.
            const Grip ended = *grip;
            grips.erase(grip);
            End(ended, touch);
        });
    }
    if (Input::Wheel() != 0) TurnWheel();
}

void Pointers::Begin(const Touch& touch) {
    Grip& grip = grips.emplace_back(Grip{touch.fingerId, touch.position, nullptr, nullptr});
    const Object* object = Interface::ObjectAt(touch.position);
    if (!object) {
        // Things of the world are tried only where no interface object was hit, so a panel without
        // a control still blocks them.
        grip.collider = ColliderButton::At(touch.position);
    } else if (auto* control = object->GetComponentInParent<Control>()) {
        // A control that is switched off or already held leaves the press to the scroll view round
        // it.
        if (control->AcceptsInput() && !control->pressed) {
            Take(grip, *control, touch.position);
        } else if (ScrollView* view = ScrollViewOf(*object)) {
            Take(grip, *view, touch.position);
        }
    }
}

void Pointers::Hold(Grip& grip, const Touch& touch) {
    // The threshold scales with the canvas: at a screen scale of 2 it is 24 pixels.
    const bool hasMoved = glm::length(touch.position - grip.start) > dragThreshold * Canvas::ScreenScale();
    // A press on a thing of the world that slides on drags what lies under it, such as a map; it is no tap.
    if (hasMoved) grip.collider = nullptr;
    if (!grip.control) return;
    if (!grip.control->AcceptsInput()) return LetGo(grip);

    if (hasMoved && !grip.control->KeepsDrags()) {
        if (ScrollView* view = ScrollViewOf(grip.control->GetObject())) {
            // The old control is released before the view is pressed. It gets no click, as the
            // grip no longer names it when the finger lifts.
            LetGo(grip);
            Take(grip, *view, touch.position);
        }
    }
    grip.control->Drag(touch.position);
}

void Pointers::End(Grip grip, const Touch& touch) {
    if (grip.collider && grip.collider == ColliderButton::At(touch.position)) grip.collider->OnClick();
    // `LetGo` empties the grip, so the control is remembered here. It is checked again before the
    // click because the release handlers may have destroyed it or switched it off.
    const Ref<Control> control = grip.control;
    if (!control) return;
    if (control->AcceptsInput()) control->Drag(touch.position);
    LetGo(grip);
    if (control && control->AcceptsInput() && control == ControlAt(touch.position)) control->Click();
}

void Pointers::Take(Grip& grip, Control& control, Vector2 position) {
    grip.control = control;
    control.pressed = true;
    control.Press(position);
}

// Needs a grip that holds a control. The grip and the flag are cleared before the handlers run, so
// these already find the control free.
void Pointers::LetGo(Grip& grip) {
    Control& control = *std::exchange(grip.control, nullptr);
    control.pressed = false;
    control.Release();
    control.OnPointerUp();
}

void Pointers::TurnWheel() {
    const Object* object = Interface::ObjectAt(Input::PointerPosition());
    if (ScrollView* view = object ? ScrollViewOf(*object) : nullptr) view->ScrollBy(-Input::Wheel() * wheelStep);
}

}  // namespace scrap
