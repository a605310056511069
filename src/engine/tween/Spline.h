#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace scrap {

/// A Catmull-Rom curve through points, measured by length.
class Spline {
public:
    explicit Spline(const std::vector<Vector3>& points);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// The point at this share (0..1) of the length.
    Vector3 PointAt(float share) const;

private:
    std::vector<Vector3> samples;
    std::vector<float> distances;
};

}  // namespace scrap
