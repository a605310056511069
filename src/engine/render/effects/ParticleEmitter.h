#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// Where particles start and which way they fly. A cone opens upwards; a ring lies flat and throws outwards;
/// what starts in a box rises; a fan is a cone within the XY plane, for canvases.
NAMED_ENUM(EmitterShape, Sphere, Dome, Cone, Ring, Box, Fan);

/// A billboard faces the camera; an upright one turns about the vertical only and stands on its position;
/// a streak lies along its flight; paper tumbles; a chip is a small tumbling block.
NAMED_ENUM(ParticleLook, Billboard, Upright, Ground, Streak, Paper, Chip);

/// All that is drawn by lot at a particle's birth. Its state at any age follows from this.
struct Particle {
    double birthTime = 0;
    float lifetime = 1;
    /// The emitter's pose at that moment, for effects in world space.
    Matrix frame{1};
    Vector3 start{0};
    Vector3 velocity{0};
    float size = 1;
    float angle = 0;
    float spin = 0;
    Vector3 tumbleAxis{0, 1, 0};
    Color color;
};

/// One kind of particle of an effect. A `Vector2` is a range; content may give one number for both ends.
struct ParticleEmitter {
    static void Describe(Fields<ParticleEmitter>& fields);

    Particle Emit(RandomStream& random) const;
    /// In the emitter's space.
    Vector3 PositionAt(const Particle& particle, float age) const;
    float SizeAt(const Particle& particle, float age) const;
    Color ColorAt(const Particle& particle, float age) const;
    float LongestLife() const { return std::max(lifetime.x, lifetime.y); }
    /// No particle gets further from the emitter than this.
    float Reach() const;

    Sprite sprite;
    ParticleLook look = ParticleLook::Billboard;
    bool additive = false;
    /// Whether it shows through solid things.
    bool onTop = false;

    /// So many at the start of every loop, and so many a second all through it.
    int burst = 0;
    float rate = 0;
    float delay = 0;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// Degrees: half the opening of a cone or fan, or how steeply a ring may throw upwards.
    float spread = 25;
    Vector3 box{1};
    Vector3 offset{0};
    /// Turns the shape.
    Quaternion tilt = noRotation;

    Vector2 lifetime{0.6f};
    Vector2 speed{0};
    /// A negative one lifts.
    float gravity = 0;
    float drag = 0;
    /// Degrees a second round the emitter's vertical.
    float orbit = 0;
    /// The height at which what falls comes to rest.
    std::optional<float> floor;

    Vector2 size{0.3f};
    /// Height over width.
    float aspect = 1;
    Vector2 angle{0};
    Vector2 spin{0};
    /// Each particle takes one of them, and turns to `endColor` if there is one.
    std::vector<Color> colors;
    std::optional<Color> endColor;
    /// Factors over the life, from 0 to 1; without keys they are 1.
    Curve sizeOverLife;
    Curve alphaOverLife;
};

}  // namespace scrap
