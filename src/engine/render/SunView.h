#pragma once

#include "engine/core/Math.h"

namespace scrap {

class Camera;
class Environment;

/// What the shadow map shows: the sun's view of all that the camera sees near the ground.
struct SunView {
    /// It moves in whole texels and grows in steps, so that shadows do not shimmer as the camera moves.
    static SunView Fit(const Camera& camera, const Environment& environment, int mapSize);

    Matrix viewProjection{1};
    /// The metres that a texel covers.
    float texelSize = 0;
};

}  // namespace scrap
