/*
 * Passes trigger contacts on as events and, independently of them, answers whether a point is
 * inside. The events heed isWork, while the point tests and random draws use areaColliders, which
 * Initialization fills and ClearArea empties.
 */
#include "economy/zones/InteractableAreaHelper.h"

#include "framework/common/Extensions.h"

namespace scrap {

namespace {

constexpr float rimTolerance = 0.1f;
constexpr float pulseTime = 0.5f;

}  // namespace

REGISTER_TYPE(InteractableAreaHelper);

void InteractableAreaHelper::Describe(Fields<InteractableAreaHelper>& fields) {
    fields.Base<ZoneBase>();
    FIELDS(interactableBlock);
}

void InteractableAreaHelper::OnCreate() {
    // Kept from before the first pulse, so repeated pulses scale the original size and never build
    // up.
    if (interactableBlock) startInteractableBlockScale = interactableBlock->LocalScale();
}

void InteractableAreaHelper::Initialization() {
    areaColliders = MakeTriggerVolume(Search::ActiveOnly);
    HideMeshes();
}

void InteractableAreaHelper::OnTriggerEnter(Collider& other) {
    auto* marker = other.GetComponent<InteractableObjectMarkerBase>();
    if (marker && isWork) OnObjectAdd(*marker);
}

void InteractableAreaHelper::OnTriggerExit(Collider& other) {
    auto* marker = other.GetComponent<InteractableObjectMarkerBase>();
    if (marker && isWork) OnObjectRemove(*marker);
}

bool InteractableAreaHelper::IsPointInArea(Vector3 point) const {
    return std::ranges::any_of(areaColliders, [point](const Ref<Collider>& collider) {
        // A point less than 0.1 from the collider's nearest point still counts as inside; the
        // comparison is squared, against 0.01.
        return collider && SqrDistance(collider->ClosestPoint(point), point) < rimTolerance * rimTolerance;
    });
}

bool InteractableAreaHelper::IsPointInArea(const InteractableObjectMarkerBase& marker) const {
    // One live check point inside is enough; without any the answer is false.
    return std::ranges::any_of(marker.objectCheckPoints,
                               [this](const Ref<Object>& point) { return point && IsPointInArea(*point); });
}

Vector3 InteractableAreaHelper::GetPointInArea() {
    RemoveDead(areaColliders);
    if (areaColliders.empty()) return Position();
    const Ref<Collider> collider = GetRandom(areaColliders);
    const Bounds bounds = collider->WorldBounds();
    Vector3 draw;
    for (int axis = 0; axis < 3; ++axis) draw[axis] = Random().Range(bounds.min[axis], bounds.max[axis]);
    // The draw covers the bounding box, so one that misses a rounded or turned shape is moved to
    // the nearest point of the collider.
    return collider->ClosestPoint(draw);
}

void InteractableAreaHelper::ScaleBlock(float factor) {
    if (!interactableBlock) return;
    // A pulse still running would fight the new one over the scale.
    interactableBlock->KillTweens();
    interactableBlock->TweenScale(startInteractableBlockScale * factor, pulseTime).SetEase(Ease::OutBack);
}

}  // namespace scrap
