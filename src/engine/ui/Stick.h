#pragma once

#include <cstdint>

#include "engine/ui/Control.h"

namespace scrap {

class CanvasGroup;

/// The on-screen stick. It appears under a finger that presses its rectangle and trails a finger that runs
/// away; `Input::Direction` moves it too, but only while a press could reach it somewhere.
class Stick : public Control {
public:
    static void Describe(Fields<Stick>& fields);

    /// Right and up, at most 1 long; zero while it takes no input.
    Vector2 Value() const;
    float Horizontal() const { return Value().x; }
    float Vertical() const { return Value().y; }

protected:
    void Validate() override;
    void OnCreate() override;
    void LateUpdate() override;
    void Press(Vector2 position) override;
    void Drag(Vector2 position) override;
    void Release() override;
    bool KeepsDrags() const override { return true; }

private:
    /// Whether a press on some part of its rectangle would come to it, rather than to what covers it.
    bool CouldBePressed() const;
    bool IsReachable() const;

    Ref<CanvasGroup> base;
    Ref<Rect> knob;
    /// The knob's way to full deflection, and the part of it that counts as none.
    float radius = 56;
    float deadZone = 0.1f;
    float restingAlpha = 0.35f;

    Vector2 restingOffset{0};
    Vector2 center{0};
    Vector2 deflection{0};
    mutable std::int64_t reachCheckedFrame = -1;
    mutable bool isReachable = false;
};

}  // namespace scrap
