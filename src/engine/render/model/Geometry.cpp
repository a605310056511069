/*
 * Builds triangle meshes for basic shapes and alters them afterwards. Most shapes reduce to a
 * profile turned about the y axis (`Revolve`), an outline given depth (`Extrusion`) or a ring
 * carried along a path (`Sweep`). Triangles are added through `AddTriangle`, which drops those
 * without area and winds the rest to match their vertex normals. Builders can therefore let points
 * coincide and ignore winding, but must give vertices their normals first. Hard edges come from
 * repeating a position with another normal.
 */
#include "engine/render/model/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/Noise.h"

namespace scrap {

namespace {

constexpr float fullTurn = 2 * pi;
constexpr float tiny = 1e-6f;
/// Neighbouring faces that bend by less than about 40 degrees are shaded as one curve.
constexpr float smoothBendCosine = 0.76f;

// A vector too short to have a direction comes back as it is, which avoids dividing by zero.
// Callers can thus get a normal of zero length.
template <class Vector>
Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > tiny * tiny ? vector / length : vector;
}

// Positive when `b` points to the left of `a`, zero when they are parallel.
float Cross2D(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// The normal on the right of an edge: outwards for an anticlockwise outline.
Vector2 EdgeNormal(Vector2 from, Vector2 to) { return Unit(Vector2(to.y - from.y, from.x - to.x)); }

// Both edges at a corner arrive at the same sum, so their normals agree there. At a bend of 30
// degrees each leans 15 towards the other; at 90 degrees the product is 0 and the edge stays hard.
Vector2 Smoothed(Vector2 normal, Vector2 neighbour) {
    return glm::dot(normal, neighbour) > smoothBendCosine ? Unit(normal + neighbour) : normal;
}

/// A point of a profile, as (radius, height).
struct ProfilePoint {
    Vector2 position;
    // In the same axes as the position: x points away from the axis, y up.
    Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

// Makes one row of `sides` vertices for each profile point and joins neighbouring rows. Rows on
// the axis shrink to a point, and rows that differ only in their normals coincide; the empty
// triangles this makes are dropped by `AddTriangle`.
Geometry Revolve(const Profile& profile, int sides) {
    Geometry geometry;
    for (const ProfilePoint& point : profile) {
        for (int side = 0; side < sides; ++side) {
            // The half step turns flat sides towards the axes: with 4 sides the corners lie at 45,
            // 135, 225 and 315 degrees. The radius reaches to the corners, not to the middle of a
            // side.
            const float angle = fullTurn * (side + 0.5f) / sides;
            const Vector3 out(std::cos(angle), 0, std::sin(angle));
            geometry.AddVertex(out * point.position.x + Vector3(0, point.position.y, 0),
                               out * point.normal.x + Vector3(0, point.normal.y, 0));
        }
    }
    // Stops before the last row, which has none above it: 3 points with 8 sides make 24 vertices,
    // and only rows 0 and 8 start quads.
    for (uint32_t row = 0; row + sides < geometry.positions.size(); row += sides) {
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            geometry.AddQuad(row + side, row + next, row + sides + next, row + sides + side);
        }
    }
    return geometry;
}

// Adds `steps + 1` points, both ends included.
void AddArc(Profile& profile, Vector2 center, Vector2 radii, float fromAngle, float toAngle, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(fromAngle, toAngle, float(step) / steps);
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // The normal of an ellipse leans towards its shorter radius, hence the swapped radii. With
        // radii (2, 1) at 45 degrees it is (0.45, 0.89), not (0.71, 0.71).
        profile.push_back({center + direction * radii, Unit(direction * Vector2(radii.y, radii.x))});
    }
}

// A quarter of the sides, rounded to the nearest: 12 sides give 3 steps, and 6 give 2.
int QuarterSteps(int sides) { return std::max(2, (sides + 2) / 4); }

// The sum is twice the signed area, negative for a clockwise outline. `EdgeNormal`, `IsEar` and
// `Inset` depend on this direction.
void MakeAnticlockwise(std::vector<Vector2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross2D(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

bool IsEar(const std::vector<Vector2>& points, const std::vector<uint32_t>& left, Vector2 a, Vector2 b, Vector2 c) {
    // A corner that is straight or bends inwards cannot be clipped.
    if (Cross2D(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vector2 p = points[index];
        // Corners are told by position, not index, so that another outline point at the same place
        // does not block the ear. Points on the rim of the triangle do block it.
        if (p == a || p == b || p == c) return false;
        return Cross2D(b - a, p - a) >= 0 && Cross2D(c - b, p - b) >= 0 && Cross2D(a - c, p - c) >= 0;
    });
}

/// Fills an anticlockwise outline at depth `z` by clipping ears.
void AddCap(Geometry& geometry, const std::vector<Vector2>& points, float z, Vector3 normal) {
    // The cap gets vertices of its own, so its flat normal does not mix with the walls.
    const auto first = uint32_t(geometry.positions.size());
    for (Vector2 point : points) geometry.AddVertex(Vector3(point, z), normal);

    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    size_t misses = 0;
    while (left.size() >= 3) {
        // An outline that crosses itself has no ear left: clip anyway, so that the loop ends.
        if (misses > left.size() || IsEar(points, left, points[left[0]], points[left[1]], points[left[2]])) {
            geometry.AddTriangle(first + left[0], first + left[1], first + left[2]);
            // Clipping removes the middle corner. An outline of 5 points so takes 3 rounds.
            left.erase(left.begin() + 1);
            misses = 0;
        } else {
            // The test always looks at the first three entries; turning the list moves it on by
            // one corner.
            std::ranges::rotate(left, left.begin() + 1);
            ++misses;
        }
    }
}

std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
    constexpr float sharpestMitre = 0.4f;
    const size_t count = outline.size();
    std::vector<Vector2> inset;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 before = EdgeNormal(outline[(i + count - 1) % count], outline[i]);
        const Vector2 mitre = Unit(before + EdgeNormal(outline[i], outline[(i + 1) % count]));
        // Moving a corner by `distance` along the mitre would bring the edges in by less, so the
        // step is lengthened. At a right angle the product is 0.71, and a distance of 0.1 becomes
        // 0.14. The lower limit keeps sharp points from moving more than 2.5 times the distance.
        inset.push_back(outline[i] - mitre * distance / std::max(glm::dot(mitre, before), sharpestMitre));
    }
    return inset;
}

/// A closed pipe; `joints` holds the direction of the path at each of its points.
Geometry Sweep(const std::vector<Vector3>& path, const std::vector<Vector3>& joints, float radius, int sides,
               bool capped) {
    Geometry geometry;
    // Any direction will do that is not nearly parallel to the first joint, since that part is
    // taken out below.
    Vector3 across = std::abs(joints.front().y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // Each ring starts from the direction of the one before, made square to the new joint.
        // This keeps the pipe from twisting between rings. The joints must have unit length.
        across = Unit(across - joints[i] * glm::dot(across, joints[i]));
        const Vector3 other = glm::cross(joints[i], across);
        for (int side = 0; side < sides; ++side) {
            const float angle = fullTurn * side / sides;
            const Vector3 out = across * std::cos(angle) + other * std::sin(angle);
            geometry.AddVertex(path[i] + out * radius, out);
        }
    }
    const auto lastRow = uint32_t((path.size() - 1) * sides);
    for (uint32_t row = 0; row < lastRow; row += sides) {
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            geometry.AddQuad(row + side, row + next, row + sides + next, row + sides + side);
        }
    }
    if (capped) {
        // The first cap adds vertices to `positions`, so the end of the last ring has to be taken
        // from a copy. The point passed as inside lies one unit into the pipe from each end, which
        // makes the caps face outwards.
        const std::vector<Vector3> rings = geometry.positions;
        geometry.AddFace({rings.begin(), rings.begin() + sides}, path.front() + joints.front());
        geometry.AddFace({rings.begin() + lastRow, rings.end()}, path.back() - joints.back());
    }
    return geometry;
}

Geometry SharpBox(Vector3 half) {
    Geometry geometry;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 out(0), u(0), v(0);
        out[axis] = half[axis];
        u[(axis + 1) % 3] = half[(axis + 1) % 3];
        v[(axis + 2) % 3] = half[(axis + 2) % 3];
        for (Vector3 face : {out, -out}) {
            // The centre of the opposite face serves as the inside point.
            geometry.AddFace({face - u - v, face + u - v, face + u + v, face - u + v}, -face);
        }
    }
    return geometry;
}

}  // namespace

// Positions and normals grow together, so one index is good for both.
uint32_t Geometry::AddVertex(Vector3 position, Vector3 normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return uint32_t(positions.size() - 1);
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 facing = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // The length is twice the area. Collapsed quads at poles, and bevels of zero width, end here.
    if (glm::length(facing) < tiny * 0.1f) return;
    // Makes the triangle anticlockwise when seen from the side its normals point to.
    if (glm::dot(facing, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The corners must follow each other around the quad. If two of them coincide, one triangle is
// left.
void Geometry::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// Needs at least three corners of a flat, convex face, the first three not in one line. `inside`
// only decides which way the normal points.
void Geometry::AddFace(const std::vector<Vector3>& corners, Vector3 inside) {
    Vector3 normal = Unit(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    if (glm::dot(normal, corners[0] - inside) < 0) normal = -normal;
    const auto first = uint32_t(positions.size());
    for (Vector3 corner : corners) AddVertex(corner, normal);
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

Bounds Geometry::Extent() const {
    Bounds extent;
    for (Vector3 position : positions) extent.Add(position);
    return extent;
}

void Geometry::Translate(Vector3 offset) {
    for (Vector3& position : positions) position += offset;
}

void Geometry::Taper(Vector2 topScale) {
    const Bounds extent = Extent();
    // A flat shape has no height to divide by; its points all keep a scale of 1.
    const float height = std::max(extent.Size().y, tiny);
    const Vector2 slope = (topScale - 1.0f) / height;
    for (size_t i = 0; i < positions.size(); ++i) {
        Vector3& position = positions[i];
        Vector3& normal = normals[i];
        const Vector2 scale = 1.0f + slope * (position.y - extent.min.y);
        // Tilts the normal as the wall leans, using the position before it is scaled. For a height
        // of 2 and a top scale of 0.5 the slope is -0.25, so a normal of (1, 0, 0) at x = 1
        // becomes (1, 0.25, 0) before it is made unit length.
        normal.y -= normal.x * position.x * slope.x + normal.z * position.z * slope.y;
        normal = Unit(normal);
        position *= Vector3(scale.x, 1, scale.y);
    }
}

// Normals stay as they were; `Facet` afterwards works them out from the moved points.
void Geometry::Roughen(float amount, uint32_t seed) {
    constexpr float cellsPerMetre = 499.7f;
    for (Vector3& position : positions) {
        // Cells are about 2 mm wide. Vertices that share a place but not a normal fall into the
        // same cell and move together; otherwise hard edges would tear open.
        const glm::ivec3 cell(glm::round(position * cellsPerMetre));
        // Nesting makes the order of the coordinates count, so cells (1, 2, 3) and (3, 2, 1) get
        // different keys.
        const uint32_t key = Scramble(cell.x + Scramble(cell.y + Scramble(cell.z + seed)));
        position += (Vector3(HashToUnit(key), HashToUnit(key + 1), HashToUnit(key + 2)) * 2.0f - 1.0f) * amount;
    }
}

// Gives each triangle three vertices of its own with one flat normal. That normal follows from the
// winding, which `AddTriangle` has already set.
void Geometry::Facet() {
    Geometry faceted;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        const Vector3 normal = Unit(glm::cross(b - a, c - a));
        for (Vector3 corner : {a, b, c}) faceted.indices.push_back(faceted.AddVertex(corner, normal));
    }
    *this = std::move(faceted);
}

namespace shapes {

Geometry Box(Vector3 size, float bevel) {
    const Vector3 half = size * 0.5f;
    // A larger bevel would push the faces past each other. At exactly half the shortest side, the
    // faces across it shrink to nothing and are dropped.
    bevel = std::min({bevel, half.x, half.y, half.z});
    if (bevel <= 0) return SharpBox(half);

    // Each corner has one vertex on each of its three faces; the bevels between them shade as a curve.
    Geometry geometry;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the number stand for the positive side in x, y and z: corner 5 is (1,
        // -1, 1). Its vertex on the face of an axis has the index `corner * 3 + axis`.
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 normal(0);
            normal[axis] = sign[axis];
            // In a box of size 2 with a bevel of 0.1, corner 7 has its x vertex at (1, 0.9, 0.9).
            geometry.AddVertex(sign * (half - bevel) + normal * bevel, normal);
        }
        geometry.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Moving to the corner on the other side of an axis flips one bit, which adds 3, 6 or 12
        // to the index for x, y or z.
        const int stepAlong = 3 << axis, stepU = 3 << u, stepV = 3 << v;
        for (int face : {axis, axis + stepAlong}) {
            geometry.AddQuad(face, face + stepU, face + stepU + stepV, face + stepV);
        }
        // The four edges that run along this axis. Each bevel joins the `u` and `v` vertices of
        // two corners, so its shading runs from one face to the other.
        for (int edge : {0, stepU, stepV, stepU + stepV}) {
            geometry.AddQuad(edge + u, edge + v, edge + stepAlong + v, edge + stepAlong + u);
        }
    }
    return geometry;
}

Geometry Quad(Vector2 size) {
    const float x = size.x / 2, z = size.y / 2;
    Geometry geometry;
    // The inside point lies below, so the face looks up.
    geometry.AddFace({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, {0, -1, 0});
    return geometry;
}

// An inner radius of 0 closes the hole, as the inner row then falls together on the axis.
Geometry Disc(float radius, float innerRadius, int sides) {
    return Revolve({{{radius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, sides);
}

Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    const Vector2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2);
    const Vector2 up(0, 1), wall = EdgeNormal(bottom, top);
    // Keeps the two bevels from meeting beyond the middle of the wall.
    bevel = std::min(bevel, height / 2);
    const Vector2 inward(bevel, 0), along = Unit(top - bottom) * bevel;
    return Revolve({{{0, bottom.y}, -up},
                    {bottom - glm::min(inward, bottomRadius), -up},
                    {bottom + along, wall},
                    {top - along, wall},
                    {top - glm::min(inward, topRadius), up},
                    {{0, top.y}, up}},
                   sides);
}

Geometry Sphere(Vector3 radii, int sides) {
    Profile profile;
    AddArc(profile, {0, 0}, {1, 1}, -pi / 2, pi / 2, std::max(3, sides / 2 + 1));
    Geometry geometry = Revolve(profile, sides);
    for (Vector3& position : geometry.positions) position *= radii;
    // Stretching a surface turns its normals the other way, hence the division. The lower limit
    // covers a radius of zero.
    for (Vector3& normal : geometry.normals) normal = Unit(normal / glm::max(radii, tiny));
    return geometry;
}

Geometry Dome(float radius, float height, int sides) {
    // The rim appears here with a normal that points down and again as the start of the arc with
    // one that points out, which keeps it sharp.
    Profile profile{{{0, -height / 2}, {0, -1}}, {{radius, -height / 2}, {0, -1}}};
    AddArc(profile, {0, -height / 2}, {radius, height}, 0, pi / 2, QuarterSteps(sides));
    return Revolve(profile, sides);
}

Geometry Capsule(float radius, float height, int sides) {
    // Half the length of the straight part. When the height is less than two radii this is 0 and
    // the caps flatten instead: radius 1 and height 1 give caps 0.5 high.
    const float shaft = std::max(0.0f, height / 2 - radius);
    const Vector2 cap(radius, height / 2 - shaft);
    Profile profile;
    AddArc(profile, {0, -shaft}, cap, -pi / 2, 0, QuarterSteps(sides));
    AddArc(profile, {0, shaft}, cap, 0, pi / 2, QuarterSteps(sides));
    return Revolve(profile, sides);
}

Geometry Torus(float radius, float tubeRadius, float arcDegrees, int sides) {
    constexpr int tubeSides = 6;
    // The steps shrink with the arc: 16 sides over 90 degrees make 4.
    const int steps = std::max(3, int(std::ceil(sides * arcDegrees / 360)));
    std::vector<Vector3> path, joints;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(arcDegrees) * step / steps;
        path.emplace_back(std::cos(angle) * radius, 0, std::sin(angle) * radius);
        joints.emplace_back(-std::sin(angle), 0, std::cos(angle));
    }
    // At a full turn the last ring lies on the first, so there are no ends to close.
    return Sweep(path, joints, tubeRadius, tubeSides, arcDegrees < 360);
}

Geometry Wedge(Vector3 size) {
    const Vector3 half = size * 0.5f;
    Geometry geometry = Extrusion({{half.z, -half.y}, {half.z, half.y}, {-half.z, -half.y}}, size.x, 0);
    for (auto* vectors : {&geometry.positions, &geometry.normals}) {
        // A quarter turn about the y axis, which takes the depth of the extrusion to x and keeps
        // the winding. The upright side ends up at negative z, and the slope falls towards
        // positive z.
        for (Vector3& vector : *vectors) vector = {vector.z, vector.y, -vector.x};
    }
    return geometry;
}

Geometry Roof(Vector3 size) {
    const Vector3 half = size * 0.5f;
    Geometry geometry = Extrusion({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, size.z, 0);
    // `Extrusion` would round the ridge of a shallow roof: 4 wide and 0.5 high, its sides bend by
    // only 28 degrees.
    geometry.Facet();
    return geometry;
}

Geometry Extrusion(std::vector<Vector2> outline, float depth, float bevel) {
    MakeAnticlockwise(outline);
    const float half = depth / 2;
    // With more than half the depth, the front and back bevels would cross.
    bevel = std::min(bevel, half);
    const std::vector<Vector2> cap = Inset(outline, bevel);
    const Vector3 front(0, 0, 1);

    Geometry geometry;
    AddCap(geometry, cap, half, front);
    AddCap(geometry, cap, -half, -front);
    const size_t count = outline.size();
    // The index wraps round. Callers pass `edge + count - 1` for the edge before, since an
    // unsigned `edge - 1` would underflow at 0.
    const auto edgeNormal = [&](size_t i) { return EdgeNormal(outline[i % count], outline[(i + 1) % count]); };
    for (size_t edge = 0; edge < count; ++edge) {
        const auto first = uint32_t(geometry.positions.size());
        // Each edge gets two columns of four vertices, from back to front, and shares none with
        // its neighbours. Thus a corner can be hard or smooth.
        for (size_t end : {0, 1}) {
            const size_t point = (edge + end) % count;
            const Vector3 wall(Smoothed(edgeNormal(edge), edgeNormal(end ? edge + 1 : edge + count - 1)), 0);
            // The outer vertices carry the normals of the caps, so a bevel shades from cap to
            // wall.
            geometry.AddVertex(Vector3(cap[point], -half), -front);
            geometry.AddVertex(Vector3(outline[point], bevel - half), wall);
            geometry.AddVertex(Vector3(outline[point], half - bevel), wall);
            geometry.AddVertex(Vector3(cap[point], half), front);
        }
        // Back bevel, wall and front bevel. For `first` = 0 the quads are 0, 1, 5, 4, then 1, 2,
        // 6, 5 and 2, 3, 7, 6.
        for (uint32_t band = first; band < first + 3; ++band) geometry.AddQuad(band, band + 1, band + 5, band + 4);
    }
    return geometry;
}

Geometry Slab(std::vector<Vector2> outline, float height, float bevel) {
    // Undoes the flip of the turn below, so that the outline's second coordinate ends up as z: (3,
    // 2) becomes (3, -2) here and lands at x = 3, z = 2.
    for (Vector2& point : outline) point.y = -point.y;
    Geometry geometry = Extrusion(std::move(outline), height, bevel);
    for (auto* vectors : {&geometry.positions, &geometry.normals}) {
        for (Vector3& vector : *vectors) vector = {vector.x, vector.z, -vector.y};
    }
    // Moves the base to y = 0.
    geometry.Translate({0, height / 2, 0});
    return geometry;
}

Geometry Lathe(std::vector<Vector2> points, int sides) {
    // Points are (radius, height). Ends that are off the axis are led to it, which closes the
    // shape at top and bottom.
    if (points.front().x > 0) points.insert(points.begin(), Vector2(0, points.front().y));
    if (points.back().x > 0) points.emplace_back(0, points.back().y);
    MakeAnticlockwise(points);

    Profile profile;
    // The closing edge from last to first runs along the axis and is left out.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 normal = EdgeNormal(points[i], points[i + 1]);
        const Vector2 before = i > 0 ? EdgeNormal(points[i - 1], points[i]) : normal;
        const Vector2 after = i + 2 < points.size() ? EdgeNormal(points[i + 1], points[i + 2]) : normal;
        // At a gentle bend the end of the previous edge already has the shared normal and serves
        // as the start of this one. A sharp bend gets a second point with this edge's own normal.
        const bool sharesStart = i > 0 && glm::dot(normal, before) > smoothBendCosine;
        if (!sharesStart) profile.push_back({points[i], normal});
        profile.push_back({points[i + 1], Smoothed(normal, after)});
    }
    return Revolve(profile, sides);
}

Geometry Tube(const std::vector<Vector3>& path, float radius, int sides) {
    std::vector<Vector3> joints;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 arriving = i > 0 ? Unit(path[i] - path[i - 1]) : Vector3(0);
        const Vector3 leaving = i + 1 < path.size() ? Unit(path[i + 1] - path[i]) : Vector3(0);
        // Halfway between the two directions, so the ring at a right-angled bend stands at 45
        // degrees. At either end only one direction counts, as the other is zero.
        joints.push_back(Unit(arriving + leaving));
    }
    return Sweep(path, joints, radius, sides, true);
}

}  // namespace shapes

}  // namespace scrap
