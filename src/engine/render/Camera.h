#pragma once

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

namespace scrap {

/// Looks along its object's +Z; its scale is ignored. Screen points are pixels and viewport points run from
/// 0 to 1, both from the bottom left; their z is the distance in front of the camera (negative behind it).
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The one that draws: the enabled camera of the highest priority, the earliest among equals; or null.
    static Camera* Main();

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    Matrix ViewMatrix() const;
    Matrix ViewProjection() const;
    const Frustum& ViewFrustum() const;

    /// Vertical, in degrees.
    float fieldOfView = 45;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 300;
    LayerMask cullingMask;
    int priority = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// All that the frustum depends on.
    struct ViewKey {
        Matrix pose{0};
        Vector2Int screenSize{0};
        Vector3 lens{0};

        bool operator==(const ViewKey&) const = default;
    };

    /// Half the width and height of the view at a distance.
    Vector2 HalfSizeAt(float distance) const;

    mutable ViewKey frustumKey;
    mutable Frustum frustum;
    /// The field of view and the tangent of its half.
    mutable std::pair<float, float> tangentOf{-1, 0};
};

}  // namespace scrap
