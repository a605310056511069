#include "engine/ui/ColliderButton.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace scrap {
namespace {

/// A very thin sweep stands in for a ray that reports all it meets.
constexpr float rayRadius = 0.0005f;

}  // namespace

REGISTER_TYPE(ColliderButton);

ColliderButton* ColliderButton::At(Vector2 pixels) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(pixels);
    for (const PhysicsHit& hit : Physics::SweepSphere(ray, rayRadius, camera->farClip, camera->cullingMask)) {
        auto* button = hit.collider->GetComponent<ColliderButton>();
        if (button && button->IsActiveAndEnabled()) return button;
    }
    return nullptr;
}

}  // namespace scrap
