#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace scrap {
namespace {

/// A sprite fainter than this, such as a hidden tile of the map, is not counted.
constexpr float faint = 0.25f;
/// Nor is one shrunk away, such as a marker that has not popped up.
constexpr float shrunk = 1e-4f;

/// Where the sprites at and below PATH lie on the screen, as pixels from the top left, and `uncovered`: the widest
/// strip along an edge that they leave empty although they are big enough to fill it, or that they leave the screen
/// by although they are small enough to stay on it.
Json OnScreen(ScriptWords& words) {
    const Object& top = Driver::FindObject(words.Word());
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("no camera");
    Bounds seen;
    for (const auto& sprite : top.GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->IsActiveAndEnabled() || sprite->Alpha() < faint) continue;
        const Bounds box = sprite->WorldBounds();
        if (box.IsEmpty() || Length(box.Size()) < shrunk) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                (corner & 4) ? box.max.z : box.min.z);
            seen.Add(camera->WorldToScreenPoint(point));
        }
    }
    if (seen.IsEmpty()) throw std::runtime_error("nothing is drawn there");
    const Vector2 screen(Screen::Size());
    float uncovered = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = seen.min[axis];
        const float high = seen.max[axis];
        const bool fills = high - low >= screen[axis];
        uncovered = std::max({uncovered, fills ? low : -low, fills ? screen[axis] - high : high - screen[axis]});
    }
    const float height = screen.y;
    return Json::Members{{"left", std::round(seen.min.x)},
                         {"top", std::round(height - seen.max.y)},
                         {"right", std::round(seen.max.x)},
                         {"bottom", std::round(height - seen.min.y)},
                         {"uncovered", std::round(std::max(0.0f, uncovered))}};
}

const ScriptLines lines{{.usage = "onscreen PATH", .look = OnScreen}};

}  // namespace
}  // namespace scrap
