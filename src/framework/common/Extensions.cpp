/*
 * Implements stateless helpers for scene objects, colliders, navigation agents and numbers. The
 * agent checks build on each other, and the integer Remap goes through the float one. Nothing is
 * kept between calls.
 */
#include "framework/common/Extensions.h"

#include "engine/core/Format.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Rect.h"

namespace scrap {

void Extensions::SetToParent(Object& object, Object& parent) {
    object.SetParent(&parent);
    // The local values are relative to the parent, so they are reset only after the new parent is
    // set.
    object.SetLocalPosition(Vector3(0));
    object.SetLocalRotation(noRotation);
}

void Extensions::DestroyAllChild(const Object& parent) {
    for (Object* child : parent.Children()) child->Destroy();
}

Rect* Extensions::GetRectTransform(const Component& component) { return component.GetComponent<Rect>(); }

bool Extensions::ContainsPoint(const Collider& collider, Vector3 point) {
    // The closest point of a collider to a point within it is that point itself, hence the exact
    // comparison.
    return collider.ClosestPoint(point) == point;
}

bool Extensions::IsOnNavMesh(const NavAgent& agent) { return agent.IsActiveAndEnabled() && agent.IsOnMesh(); }

bool Extensions::IsInDestanation(const NavAgent& agent) {
    // The mesh test comes first, so the distance is read only from an active agent on the mesh.
    return IsOnNavMesh(agent) && agent.RemainingDistance() <= agent.stoppingDistance &&
           (!agent.HasPath() || SqrLength(agent.Velocity()) == 0);
}

float SimpleTypeExtentions::Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return Lerp(newMin, newMax, InverseLerp(oldMin, oldMax, value));
}

int SimpleTypeExtentions::Remap(int value, int oldMin, int oldMax, int newMin, int newMax) {
    const auto real = [](int number) { return static_cast<float>(number); };
    // The fraction is dropped: 1 from 0..3 onto 0..10 gives 3.33, then 3.
    return TruncateToInt(Remap(real(value), real(oldMin), real(oldMax), real(newMin), real(newMax)));
}

std::string SimpleTypeExtentions::FormatIntToBigNumber(int value) {
    constexpr int thousand = 1000;
    constexpr int million = 1000000;
    if (value < thousand) return std::to_string(value);
    if (value < million) return Format("{0:0.0}k", static_cast<float>(value) / thousand);
    return Format("{0:0.0}m", static_cast<float>(value) / million);
}

int SimpleTypeExtentions::FormatToNumber(int value, int step) {
    // With step 10, 47 becomes 40 and 7 stays 7. The zero test keeps the division from running
    // with step 0.
    return value <= step || step == 0 ? value : value / step * step;
}

}  // namespace scrap
