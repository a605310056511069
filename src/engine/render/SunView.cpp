#include "engine/render/SunView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace scrap {

namespace {

/// The heights between which things are sure to receive shadows.
constexpr float lowestReceiver = -2;
constexpr float highestReceiver = 8;
/// How far towards the sun something may stand and still cast into the view.
constexpr float casterReach = 40;
constexpr float sizeStep = 4;

/// Where an edge of the view comes down to `height`, but no further off than `reach`.
Vector3 EdgePoint(const Camera& camera, Vector2 corner, float height, float reach) {
    const Vector3 near = camera.ViewportToWorldPoint({corner, camera.nearClip});
    const Vector3 far = camera.ViewportToWorldPoint({corner, reach});
    if (near.y <= height) return near;
    return far.y >= height ? far : Lerp(near, far, InverseLerp(near.y, far.y, height));
}

}  // namespace

SunView SunView::Fit(const Camera& camera, const Environment& environment, int mapSize) {
    const Matrix toSun = glm::mat4_cast(glm::inverse(FromEuler({environment.sunPitch, environment.sunYaw, 0})));
    Bounds seen;
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        for (float height : {lowestReceiver, highestReceiver}) {
            seen.Add(Vector3(toSun * Vector4(EdgePoint(camera, corner, height, environment.shadowDistance), 1)));
        }
    }

    const Vector2 size = (glm::floor(Vector2(seen.Size()) / sizeStep) + 1.0f) * sizeStep;
    const Vector2 texel = size / float(mapSize);
    const Vector2 low = glm::round((Vector2(seen.Center()) - size / 2.0f) / texel) * texel;
    const Vector2 high = low + size;
    const Matrix projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - casterReach, seen.max.z + 1);
    return {projection * toSun, std::max(texel.x, texel.y)};
}

}  // namespace scrap
