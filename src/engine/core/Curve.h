#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace scrap {

/// A smooth curve through (time, value) keys that never overshoots them and holds its end values
/// outside them. Two keys give a straight line. Content writes [[0, 0], [0.3, 1], [1, 0]].
struct Curve {
    std::vector<Vector2> keys;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().x; }
};

}  // namespace scrap
