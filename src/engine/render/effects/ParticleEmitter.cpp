/*
 * Works out a particle's whole life from what was drawn at its birth. Emit takes all the random
 * numbers; PositionAt, SizeAt and ColorAt then use closed formulas of the age and change nothing,
 * so they can be asked for any age in any order. Reach combines the extremes of the same settings
 * into one distance for bounds.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include "engine/core/Lists.h"

namespace scrap {

namespace {

float Pick(Vector2 range, RandomStream& random) { return random.Range(range.x, range.y); }

float FactorAt(const Curve& curve, float progress) { return curve.keys.empty() ? 1 : curve.Evaluate(progress); }

/// The direction `tilt` degrees away from straight up, towards a random side.
Vector3 Leaning(float tilt, RandomStream& random) {
    // The rightmost turn comes first: up is tipped by `tilt`, then swung round the vertical.
    return AngleAxis(random.Range(0.0f, 360.0f), Axis::up) * AngleAxis(tilt, Axis::right) * Axis::up;
}

// Gives the start and the direction in the shape's own space, before Emit applies `tilt` and
// `offset`.
Ray Launch(const ParticleEmitter& emitter, RandomStream& random) {
    const float radius = emitter.radius;
    switch (emitter.shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            Vector3 direction = random.OnUnitSphere();
            // Folds the lower half of the sphere onto the upper.
            if (emitter.shape == EmitterShape::Dome) direction.y = std::abs(direction.y);
            return {direction * radius * std::sqrt(random.Value()), direction};
        }
        case EmitterShape::Cone: {
            // The root spreads starts evenly over the disc: 0.25 gives 0.5, and a quarter of the
            // area lies within half the radius. The same factor scales the lean, so particles from
            // the rim lean the most.
            const float outwards = std::sqrt(random.Value());
            const Vector3 direction = Leaning(emitter.spread * outwards, random);
            return {Normalized({direction.x, 0, direction.z}) * radius * outwards, direction};
        }
        case EmitterShape::Ring: {
            // A tilt of 90 is level, so a spread of 25 throws between 0 and 25 degrees upwards.
            const Vector3 direction = Leaning(90 - random.Range(0.0f, emitter.spread), random);
            return {Normalized({direction.x, 0, direction.z}) * radius, direction};
        }
        case EmitterShape::Box: {
            const Vector3 place{random.Value(), random.Value(), random.Value()};
            return {(place - 0.5f) * emitter.box, Axis::up};
        }
        case EmitterShape::Fan: {
            const Vector3 direction =
                AngleAxis(random.Range(-emitter.spread, emitter.spread), Axis::forward) * Axis::up;
            return {direction * radius * random.Value(), direction};
        }
    }
    return {};
}

/// The seconds that a flight without drag needs for the way that one with drag makes in `age`.
float Coasted(float drag, float age) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

// With drag the fall nears a steady speed of gravity / drag. For gravity 10, drag 2 and age 1 it
// is 10 * (1 - 0.432) / 2 = 2.84, against 5 without drag.
float Fallen(float gravity, float drag, float age) {
    return drag > 0 ? gravity * (age - Coasted(drag, age)) / drag : gravity * age * age / 2;
}

}  // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    FIELDS(sprite, look, additive, onTop, burst, rate, delay);
    FIELDS(shape, radius, spread, box, offset, tilt);
    FIELDS(lifetime, speed, gravity, drag, orbit, floor);
    FIELDS(size, aspect, angle, spin, colors, endColor, sizeOverLife, alphaOverLife);
}

// Leaves `birthTime` and `frame` at their defaults for the caller to set. The fields draw from
// `random` in the order written, so reordering them changes what a given seed produces.
Particle ParticleEmitter::Emit(RandomStream& random) const {
    const Ray launch = Launch(*this, random);
    return {.lifetime = Pick(lifetime, random),
            .start = offset + tilt * launch.origin,
            .velocity = tilt * launch.direction * Pick(speed, random),
            .size = Pick(size, random),
            .angle = Pick(angle, random),
            .spin = Pick(spin, random),
            .tumbleAxis = random.OnUnitSphere(),
            .color = colors.empty() ? Colors::white : colors[random.Range(0, Count(colors))]};
}

Vector3 ParticleEmitter::PositionAt(const Particle& particle, float age) const {
    Vector3 position = particle.start + particle.velocity * Coasted(drag, age);
    position.y -= Fallen(gravity, drag, age);
    // Only the height is held; sideways movement goes on along the floor.
    if (floor) position.y = std::max(position.y, *floor);
    // Turns about the vertical through the emitter's origin, so a particle with an offset circles
    // it, and its height stays the same.
    return orbit != 0 ? AngleAxis(orbit * age, Axis::up) * position : position;
}

float ParticleEmitter::SizeAt(const Particle& particle, float age) const {
    // Needs a lifetime above 0, which ParticleSystem::Validate makes sure of.
    return particle.size * FactorAt(sizeOverLife, age / particle.lifetime);
}

Color ParticleEmitter::ColorAt(const Particle& particle, float age) const {
    const float progress = age / particle.lifetime;
    Color color = endColor ? Lerp(particle.color, *endColor, progress) : particle.color;
    color.a *= FactorAt(alphaOverLife, progress);
    return color;
}

// Adds up worst cases that need not occur together. With speeds from 2 to 4, a longest life of 1,
// gravity 3 and no drag, flight and fall give 4 + 1.5. Orbit needs no term, as it leaves the
// distance from the origin unchanged.
float ParticleEmitter::Reach() const {
    float growth = 1;
    for (Vector2 key : sizeOverLife.keys) growth = std::max(growth, key.y);
    const float birthRadius = Length(offset) + (shape == EmitterShape::Box ? Length(box) / 2 : radius);
    const float flight = std::max(std::abs(speed.x), std::abs(speed.y)) * Coasted(drag, LongestLife());
    const float extent = std::max(size.x, size.y) * growth * std::max(aspect, 1.0f);
    return birthRadius + flight + std::abs(Fallen(gravity, drag, LongestLife())) + extent;
}

}  // namespace scrap
