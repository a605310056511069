/*
 * Answers what lies under a point of the screen and whether a press there would work, and hands
 * input and layout to the run's own `Pointers` and `LayoutQueue`. `CanPress` goes from an object
 * to its middle and back again, to see whether the press would return to the same control.
 */
#include "engine/ui/Interface.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ColliderButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/Pointers.h"

namespace scrap::Interface {

Object* ObjectAt(Vector2 pixels) {
    const std::vector<Canvas*>& canvases = Canvas::All(CanvasSpace::Screen);
    // The last canvas in the list is asked first, and its catch hides those before it.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const CanvasWalk walk(**canvas, Canvas::ScreenMatrix(), CanvasWalk::Purpose::Pressing);
        if (Object* object = walk.ObjectAt(pixels)) return object;
    }
    return nullptr;
}

std::optional<Vector2> ScreenCenterOf(Object& object) {
    if (object.GetComponent<ColliderButton>() && Camera::Main()) {
        return Camera::Main()->WorldToScreenPoint(object.Position());
    }
    const auto* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsOnScreen()) return std::nullopt;
    return Rect::Of(object).ScreenCenter();
}

bool CanPress(Object& object) {
    const std::optional<Vector2> center = ScreenCenterOf(object);
    if (!center || !object.IsActive() || !Area{Vector2(0), Screen::Size()}.Contains(*center)) return false;
    if (const auto* button = object.GetComponent<ColliderButton>()) {
        // A widget over the button would catch the press, and a nearer button would take it.
        return !ObjectAt(*center) && ColliderButton::At(*center) == button;
    }
    const Control* control = Pointers::ControlAt(*center);
    // Without the test for null, two missing controls would pass as equal.
    return control && control == object.GetComponentInParent<Control>() && control->AcceptsInput();
}

void HandleInput() { RunLocal<Pointers>().Update(); }

void LayOut() { RunLocal<LayoutQueue>().Run(); }

}  // namespace scrap::Interface
