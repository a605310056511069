#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace scrap {

class ColliderButton;
class Control;
struct Touch;

/// Hands each finger to what it pressed, until it is lifted.
class Pointers {
public:
    /// The control that a press would go to, whether it reacts or not; null when there is none.
    static Control* ControlAt(Vector2 pixels);

    void Update();

private:
    struct Grip {
        int fingerId;
        Vector2 start;
        Ref<Control> control;
        Ref<ColliderButton> collider;
    };

    void Begin(const Touch& touch);
    static void Hold(Grip& grip, const Touch& touch);
    static void End(Grip grip, const Touch& touch);
    static void Take(Grip& grip, Control& control, Vector2 position);
    static void LetGo(Grip& grip);
    static void TurnWheel();

    std::vector<Grip> grips;
};

}  // namespace scrap
