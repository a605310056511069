#include "engine/ui/KeptInSight.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace scrap {
namespace {

struct Kept {
    std::vector<KeptInSight*> enabled;
};

/// A widget of `canvas` with all that it draws, such as icons that stand out of its rows.
Area DrawnArea(const Canvas& canvas, const Rect& rect) {
    const Area local = rect.LocalArea();
    const Vector2 a = canvas.ToScreen(rect.GetObject().TransformPoint(Vector3(local.min, 0)));
    const Vector2 b = canvas.ToScreen(rect.GetObject().TransformPoint(Vector3(local.max, 0)));
    Area area{glm::min(a, b), glm::max(a, b)};
    for (const Object* child : rect.GetObject().Children()) {
        if (!child->IsActive() || child->LocalScale().x <= 0) continue;
        const Rect* inner = child->GetComponent<Rect>();
        if (!inner) continue;
        const Area drawn = DrawnArea(canvas, *inner);
        area = {glm::min(area.min, drawn.min), glm::max(area.max, drawn.max)};
    }
    return area;
}

}  // namespace

REGISTER_TYPE(KeptInSight);

void KeptInSight::Describe(Fields<KeptInSight>& fields) { FIELDS(center, size); }

void KeptInSight::OnEnable() { RunLocal<Kept>().enabled.push_back(this); }

void KeptInSight::OnDisable() { std::erase(RunLocal<Kept>().enabled, this); }

std::vector<KeptInSight::Sight> KeptInSight::OnScreen(const Camera& camera) {
    std::vector<Sight> sights;
    for (const KeptInSight* kept : RunLocal<Kept>().enabled) {
        const Object& object = kept->GetObject();
        if (const Rect* rect = object.GetComponent<Rect>()) {
            const Canvas* canvas = rect->GetCanvas();
            if (!canvas || GroupState::Of(object).alpha <= 0 || object.WorldScale().y <= 0) continue;
            if (canvas->IsOnScreen()) {
                sights.push_back({DrawnArea(*canvas, *rect), true});
            } else if (const std::optional<Area> area = canvas->AreaOnScreen(camera, true)) {
                sights.push_back({*area, false, canvas});
            }
            continue;
        }
        Area area{Vector2(infinity), Vector2(-infinity)};
        bool inFront = true;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
            const Vector3 point = camera.WorldToScreenPoint(object.TransformPoint(kept->center + side * kept->size));
            inFront &= point.z > 0;
            area.min = glm::min(area.min, Vector2(point));
            area.max = glm::max(area.max, Vector2(point));
        }
        if (inFront) sights.push_back({area, false});
    }
    return sights;
}

}  // namespace scrap
