#pragma once

#include <array>

#include "engine/core/Math.h"

namespace scrap {

/// The part of the world that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix& viewProjection) {
        const Matrix rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// May say yes for a box just beyond a corner. A point is a box too; an empty box touches nothing.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vector3 center = box.Center();
        const Vector3 half = box.Size() * 0.5f;
        for (const Vector4& plane : planes) {
            const Vector3 normal(plane);
            if (glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> planes;
};

}  // namespace scrap
