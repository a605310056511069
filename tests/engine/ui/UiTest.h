/*
 * Gives UI tests a screen canvas built from JSON, lookups for the objects on it and a simulated
 * mouse. Show comes first, since the lookups expect their object to exist.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "support/EngineTest.h"

namespace scrap {

/// An engine with one screen canvas, and a mouse to work it.
class UiTest : public EngineTest {
protected:
    /// `children` is the inside of a JSON list.
    void Show(const std::string& children) {
        Spawn(R"({"name": "Ui", "components": {"Canvas": {}}, "children": [)" + children + "]}");
        Step();
    }

    static Object& Named(std::string_view path) { return *Ref<Object>(Scenes::FindObject(path)); }
    template <class T>
    static T& Get(std::string_view path) {
        return Named(path).RequireComponent<T>();
    }
    static Vector2 CenterOf(std::string_view path) { return Interface::ScreenCenterOf(Named(path)).value(); }

    void Tap(std::string_view path) { Swipe(CenterOf(path), CenterOf(path)); }
    // Takes twelve frames: one for each of the eleven moves, the first of them at the starting
    // point, and one after the release. Equal points make it a tap.
    void Swipe(Vector2 from, Vector2 to) {
        constexpr int steps = 10;
        Input::FeedPress(Input::mouseFinger, from);
        for (int i = 0; i <= steps; ++i) {
            Input::FeedMove(Input::mouseFinger, Lerp(from, to, float(i) / steps));
            Step();
        }
        Input::FeedRelease(Input::mouseFinger, to);
        Step();
    }

    Tracked listener;
};

// Takes 3D points too and leaves out their z.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::length(Vector2(arg) - Vector2(x, y)) < 0.01f;
}

}  // namespace scrap
