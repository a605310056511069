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
    float sunPitch = 48;
    float sunYaw = 58;
    Color sunColor{1, 0.88f, 0.58f};
    float sunStrength = 0.43f;

    /// Ambient light from above and from below; the first is the colour of shadows on the ground.
    Color skyColor{0.87f, 0.92f, 1.1f};
    Color groundColor{1.08f, 1, 0.98f};
    float ambientStrength = 0.75f;

    /// Things fade into the haze between these distances from the camera. It is the background too.
    Color hazeColor{0.72f, 0.88f, 0.97f};
    float hazeStart = 45;
    float hazeEnd = 130;

    /// No shadows are drawn further from the camera than this.
    float shadowDistance = 70;
};

}  // namespace scrap
