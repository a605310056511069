#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace scrap {

/// Uncoloured triangles. Each faces along cross(b - a, c - a).
struct Geometry {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(Vector3 position, Vector3 normal);
    /// Winds the triangle to face the way its normals do, and drops one without area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// A flat convex face that looks away from `inside`.
    void AddFace(const std::vector<Vector3>& corners, Vector3 inside);

    Bounds Extent() const;
    void Translate(Vector3 offset);
    /// Scales the top against the bottom, in X and Z.
    void Taper(Vector2 topScale);
    /// Moves every corner by up to `amount`; corners that touch stay together.
    void Roughen(float amount, uint32_t seed);
    /// Gives every triangle its own normal.
    void Facet();
};

/// The shapes that models are made of, centred on the origin unless their points say otherwise.
namespace shapes {

Geometry Box(Vector3 size, float bevel);
Geometry Quad(Vector2 size);
Geometry Disc(float radius, float innerRadius, int sides);
Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides);
Geometry Sphere(Vector3 radii, int sides);
Geometry Dome(float radius, float height, int sides);
Geometry Capsule(float radius, float height, int sides);
Geometry Torus(float radius, float tubeRadius, float arcDegrees, int sides);
Geometry Wedge(Vector3 size);
Geometry Roof(Vector3 size);
Geometry Extrusion(std::vector<Vector2> outline, float depth, float bevel);
Geometry Slab(std::vector<Vector2> outline, float height, float bevel);
Geometry Lathe(std::vector<Vector2> profile, int sides);
Geometry Tube(const std::vector<Vector3>& path, float radius, int sides);

}  // namespace shapes

}  // namespace scrap
