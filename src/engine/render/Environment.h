#pragma once

#include "engine/render/LatestEnabled.h"

namespace scrap {

/// The light and air of a location. The defaults are a bright afternoon.
class Environment : public LatestEnabled<Environment> {
public:
    static void Describe(Fields<Environment>& fields);

    /// The way the sunlight travels.
    Vector3 SunDirection() const { return FromEuler({sunPitch, sunYaw, 0}) * Axis::forward; }

    /// Degrees above the horizon, and the heading that shadows fall towards (0 is +Z, 90 is +X).
    float sunPitch = 55;
    float sunYaw = 55;
    Color sunColor{1, 0.92f, 0.72f};
    float sunStrength = 0.42f;

    /// Ambient light from above and from below; the first is the colour of shadows on the ground.
    Color skyColor{0.88f, 0.93f, 1.08f};
    Color groundColor{0.80f, 0.74f, 0.78f};
    float ambientStrength = 0.72f;

    /// Things fade into the haze between these distances from the camera. It is the background too.
    Color hazeColor{0.72f, 0.88f, 0.97f};
    float hazeStart = 45;
    float hazeEnd = 130;

    /// No shadows are drawn further from the camera than this.
    float shadowDistance = 70;
};

}  // namespace scrap
