/*
 * Turns points between world, viewport and screen, and gives drawing its matrices and frustum. The
 * point conversions and the orthographic projection share `HalfSizeAt`; perspective has its own
 * formula, so the two must keep agreeing on angle and aspect. Enabling and disabling maintain the
 * list from which `Main` picks. The frustum and the tangent are cached in mutable fields that
 * const methods refresh.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/RunLocal.h"
#include "engine/render/Screen.h"

namespace scrap {

REGISTER_TYPE(Camera);

namespace {

struct EnabledCameras : std::vector<Camera*> {};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, cullingMask, priority);
}

Camera* Camera::Main() {
    const auto& cameras = RunLocal<EnabledCameras>();
    // `max` needs a range that is not empty and returns the first of equals, so a camera enabled
    // again goes behind its equals.
    return cameras.empty() ? nullptr : std::ranges::max(cameras, {}, &Camera::priority);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    constexpr float nearestDistance = 1e-5f;
    const Vector3 local = glm::inverse(GetObject().Rotation()) * (point - Position());
    // A point level with the camera would divide by zero; the returned z stays the true one. At 90
    // degrees and aspect 1, local (1, 0, 2) has half size 2 and lands at x = 0.75.
    const Vector2 halfSize = HalfSizeAt(std::abs(local.z) < nearestDistance ? nearestDistance : local.z);
    return {Vector2(local) / halfSize * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return Position() + GetObject().Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Two points, on the near and the far plane, give the direction in either projection.
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

Matrix Camera::ViewProjection() const {
    const Vector2 half = HalfSizeAt(nearClip);
    const Matrix projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                     : glm::perspectiveLH_NO(glm::radians(fieldOfView), Screen::Aspect(), nearClip, farClip);
    return projection * ViewMatrix();
}

Matrix Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(GetObject().Rotation())), -Position());
}

const Frustum& Camera::ViewFrustum() const {
    // The minus sign keeps an orthographic size of 45 apart from an angle of 45 degrees.
    const ViewKey key{
        GetObject().WorldMatrix(), Screen::Size(), {orthographic ? -orthographicSize : fieldOfView, nearClip, farClip}};
    if (key != frustumKey) {
        frustumKey = key;
        frustum = Frustum(ViewProjection());
    }
    return frustum;
}

void Camera::OnEnable() { RunLocal<EnabledCameras>().push_back(this); }

void Camera::OnDisable() { std::erase(RunLocal<EnabledCameras>(), this); }

Vector2 Camera::HalfSizeAt(float distance) const {
    // Every projection of a point asks for it, and the angle seldom changes.
    if (fieldOfView != tangentOf.first) tangentOf = {fieldOfView, std::tan(glm::radians(fieldOfView) / 2)};
    // At 45 degrees and distance 10, half the height is about 4.14; an orthographic view ignores
    // the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * tangentOf.second;
    return {halfHeight * Screen::Aspect(), halfHeight};
}

}  // namespace scrap
