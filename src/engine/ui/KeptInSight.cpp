/*
 * Keeps a list of the enabled components and turns them into rectangles on the screen. `OnScreen`
 * has three ways: a widget on a screen canvas gives the area that it and its children cover, one
 * on a world canvas gives what `areaOf` reports for the whole canvas, and an object without a
 * `Rect` gives the bounds of its projected box. It only appends to `sights`.
 */
#include "engine/ui/KeptInSight.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace scrap {
namespace {

struct Kept {
    // Plain pointers, so `OnDisable` must take out what `OnEnable` put in.
    std::vector<KeptInSight*> enabled;
};

/// A widget with all that it draws, such as icons that stand out of its rows, through `toScreen` from the world.
Area DrawnArea(const Matrix& toScreen, const Rect& rect) {
    const Area local = rect.LocalArea();
    const Matrix matrix = toScreen * rect.GetObject().WorldMatrix();
    const Vector2 a = matrix * Vector4(local.min, 0, 1);
    const Vector2 b = matrix * Vector4(local.max, 0, 1);
    // A mirroring matrix can swap the corners, so they are sorted anew.
    Area area{glm::min(a, b), glm::max(a, b)};
    for (const Object* child : rect.GetObject().Children()) {
        // This leaves out all below the child too.
        if (!child->IsActive() || child->LocalScale().x <= 0) continue;
        const Rect* inner = child->GetComponent<Rect>();
        if (!inner) continue;
        const Area drawn = DrawnArea(toScreen, *inner);
        area = {glm::min(area.min, drawn.min), glm::max(area.max, drawn.max)};
    }
    return area;
}

}  // namespace

REGISTER_TYPE(KeptInSight);

void KeptInSight::Describe(Fields<KeptInSight>& fields) { FIELDS(center, size); }

void KeptInSight::OnEnable() { RunLocal<Kept>().enabled.push_back(this); }

const Canvas* KeptInSight::CanvasOf(const Rect& rect) const {
    // Asked every frame, and it changes only when the widget is moved to another canvas.
    const Object& object = GetObject();
    // The kept canvas holds as long as the widget is that canvas's object or lies below it.
    if (!canvas || !(&canvas->GetObject() == &object || object.IsUnder(canvas->GetObject()))) {
        canvas = rect.GetCanvas();
    }
    return canvas.Get();
}

void KeptInSight::OnDisable() { std::erase(RunLocal<Kept>().enabled, this); }

void KeptInSight::OnScreen(const Camera& camera, const std::function<std::optional<Area>(const Canvas&)>& areaOf,
                           std::vector<Sight>& sights) {
    const Canvas* lastCanvas = nullptr;
    Matrix toScreen{1};
    for (const KeptInSight* kept : RunLocal<Kept>().enabled) {
        const Object& object = kept->GetObject();
        if (const Rect* rect = object.GetComponent<Rect>()) {
            const Canvas* canvas = kept->CanvasOf(*rect);
            if (!canvas) continue;
            // Where the canvas is out of view, the rest is not worth asking.
            const std::optional<Area> area = canvas->IsOnScreen() ? std::nullopt : areaOf(*canvas);
            if (!canvas->IsOnScreen() && !area) continue;
            if (kept->groupsUp.Of(object).alpha <= 0 || object.WorldScale().y <= 0) continue;
            if (canvas->IsOnScreen()) {
                // Most of them share one canvas.
                if (canvas != lastCanvas) {
                    lastCanvas = canvas;
                    // From the world back into the canvas's own space, then to pixels.
                    toScreen = Canvas::ScreenMatrix() * glm::inverse(canvas->GetObject().WorldMatrix());
                }
                sights.push_back({DrawnArea(toScreen, *rect), true});
            } else {
                sights.push_back({*area, false, canvas});
            }
            continue;
        }
        // It starts empty, min above max, so the first corner sets both.
        Area area{Vector2(infinity), Vector2(-infinity)};
        bool inFront = true;
        for (int corner = 0; corner < 8; ++corner) {
            // Three bits choose the signs: corner 5, binary 101, is (0.5, -0.5, 0.5).
            const Vector3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
            const Vector3 point = camera.WorldToScreenPoint(object.TransformPoint(kept->center + side * kept->size));
            // A point behind the camera has no meaningful place on the screen, so one such corner
            // drops the whole box.
            inFront &= point.z > 0;
            area.min = glm::min(area.min, Vector2(point));
            area.max = glm::max(area.max, Vector2(point));
        }
        if (inFront) sights.push_back({area, false});
    }
}

}  // namespace scrap
