/*
 * Turns the words of a shape line into a function that makes the geometry, and the words behind
 * them into options and copy transforms. The numbers come before the options but may depend on
 * them, so ReadShape captures the numbers in a ShapeMaker that runs once ShapeOptions is filled.
 * The option reader offers a word to placement, look and repeat in turn, and the one that knows it
 * takes the words that follow. Repeats build on the copies made so far, so their order in the line
 * matters.
 */
#include "engine/render/model/ShapeLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Noise.h"
#include "engine/serial/Json.h"

namespace scrap {

namespace {

using Transforms = std::vector<Matrix>;
using Options = const ShapeOptions&;

// Repeats multiply, so counts that are fine alone can be too much together: a row of 100 in a ring
// of 60 asks for 6000 and is refused.
constexpr size_t mostCopies = 5000;
constexpr int tubeSides = 6;

Matrix Shift(Vector3 offset) { return glm::translate(Matrix(1), offset); }
Matrix Turn(float degrees, Vector3 axis) { return glm::rotate(Matrix(1), glm::radians(degrees), axis); }
Matrix Stretch(Vector3 scale) { return glm::scale(Matrix(1), scale); }

Transforms Mirror(Words& words) {
    const std::string axis = words.Word();
    if (axis != "x" && axis != "y" && axis != "z") throw DataError("mirror takes x, y or z");
    Vector3 scale(1);
    // Gives index 0, 1 or 2 for x, y or z; the check above keeps it in range.
    scale[axis[0] - 'x'] = -1;
    return {Matrix(1), Stretch(scale)};
}

Transforms Row(Words& words) {
    Transforms row(words.Count());
    const Vector3 step = words.Triple();
    // The first copy stays in place: `row 3 2 0 0` shifts by 0, 2 and 4 along X.
    for (size_t i = 0; i < row.size(); ++i) row[i] = Shift(step * float(i));
    return row;
}

Transforms Grid(Words& words) {
    const int columns = words.Count();
    const int rows = words.Count();
    const Vector2 step = words.Pair();
    Transforms grid;
    for (int i = 0; i < columns * rows; ++i) {
        // Centres the grid on the shape's own place. Three columns and two rows with a step of 2
        // by 1 run from (-2, -0.5) to (2, 0.5), the second number going along Z.
        const Vector2 place = (Vector2(i % columns, i / columns) - Vector2(columns - 1, rows - 1) / 2.0f) * step;
        grid.push_back(Shift({place.x, 0, place.y}));
    }
    return grid;
}

Transforms Ring(Words& words, Vector3 axis) {
    Transforms ring(words.Count());
    const float arc = words.OptionalNumber().value_or(360);
    // A full circle divides by the count, as its last copy would otherwise land on the first:
    // `ring 4` steps by 90. An arc reaches both ends: `ring 4 90` steps by 30. The lower limit of
    // 1 covers an arc with a single copy.
    const float step = arc / std::max<size_t>(1, arc == 360 ? ring.size() : ring.size() - 1);
    // Turns about the origin, so a shape has to be placed off the axis to travel round a circle.
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = Turn(step * i, axis);
    return ring;
}

/// Even but irregular: a low-discrepancy sequence, jittered. Each copy turns about `center`.
Transforms Scatter(Words& words, Vector3 center) {
    // Adding these fractions again and again and wrapping at 1 fills the unit square evenly,
    // without the clumps of plain random points.
    const Vector2 plasticStep(0.7548777f, 0.5698403f);
    Transforms strewn(words.Count());
    const Vector2 area = words.Pair();
    // The key comes from the line alone, so a rebuild strews the copies alike. The optional number
    // picks another pattern.
    uint32_t key = Scramble(int(words.OptionalNumber().value_or(0)) + int(strewn.size()) * 97);
    const auto next = [&key] { return HashToUnit(key++); };
    // Braces fix the order of the two calls, left to right; in parentheses the compiler could
    // choose it and the pattern might differ.
    const auto nextPair = [&next] { return Vector2{next(), next()}; };
    const Vector2 start = nextPair();
    // Shrinks with the distance between neighbours: 100 copies move by up to 0.04 of the area.
    const float jitter = 0.4f / std::sqrt(float(strewn.size()));
    for (size_t i = 0; i < strewn.size(); ++i) {
        const Vector2 place = (glm::fract(start + plasticStep * float(i) + nextPair() * jitter) - 0.5f) * area;
        const Vector2 look = nextPair();
        // Read from right to left: bring the shape to the origin, scale it by 0.75 to 1.25, turn
        // it, then put it at its place around `center`.
        strewn[i] = Shift(center + Vector3(place.x, 0, place.y)) * Turn(look.x * 360, {0, 1, 0}) *
                    Stretch(Vector3(0.75f + look.y * 0.5f)) * Shift(-center);
    }
    return strewn;
}

std::optional<Transforms> ReadRepeat(const std::string& word, Words& words, Vector3 position) {
    if (word == "mirror") return Mirror(words);
    if (word == "row") return Row(words);
    if (word == "grid") return Grid(words);
    if (word == "ring") return Ring(words, {0, 1, 0});
    if (word == "ringx") return Ring(words, {1, 0, 0});
    if (word == "ringz") return Ring(words, {0, 0, 1});
    if (word == "scatter") return Scatter(words, position);
    // A single transform, so it shifts the copies made so far and adds none.
    if (word == "move") return Transforms{Shift(words.Triple())};
    return {};
}

Transforms Repeated(const Transforms& copies, const Transforms& repeat) {
    if (copies.size() * repeat.size() > mostCopies) throw DataError("too many copies");
    Transforms all;
    for (const Matrix& step : repeat) {
        // The new step acts after the earlier ones. Earlier copies run fastest, which sets the
        // copy number that picks among colours: after a row of 2 and a ring of 3, copies 0 and 1
        // are the first row.
        for (const Matrix& copy : copies) all.push_back(step * copy);
    }
    return all;
}

/// One number for all three axes, or three.
Vector3 ReadOneOrThree(Words& words) {
    const float x = words.Number();
    const std::optional<float> y = words.OptionalNumber();
    // A second number makes the third compulsory, so two numbers alone are an error.
    return y ? Vector3(x, *y, words.Number()) : Vector3(x);
}

Vector2 ReadOneOrTwo(Words& words) {
    const float x = words.Number();
    return {x, words.OptionalNumber().value_or(x)};
}

// Returns false without taking any words if the option isn't its own, so that the next reader can
// try. ReadLook does the same.
bool ReadPlacement(const std::string& word, Words& words, ShapeOptions& options) {
    if (word == "at" || word == "on") {
        options.position = words.Triple();
        options.standsOnPosition = word == "on";
    } else if (word == "rot") {
        options.angles = words.Triple();
    } else if (word == "yaw") {
        // Replaces the Y angle alone, so `yaw` after `rot` keeps the tilt, while `rot` after `yaw`
        // overwrites it.
        options.angles.y = words.Number();
    } else if (word == "scale") {
        options.scale = ReadOneOrThree(words);
    } else if (word == "bone" || word == "in") {
        options.bone = words.Word();
        options.isRelativeToJoint = word == "in";
    } else {
        return false;
    }
    return true;
}

bool ReadLook(const std::string& word, Words& words, ShapeOptions& options) {
    if (word == "bevel") {
        // Stored even when 0, which differs from leaving it out: a box without this option may get
        // a bevel of its own.
        options.bevel = words.Number();
    } else if (word == "taper") {
        options.taper = ReadOneOrTwo(words);
    } else if (word == "sides") {
        options.sides = words.Count(3);
    } else if (word == "flat") {
        options.isFlat = true;
    } else if (word == "rough") {
        options.roughness = words.Number();
    } else if (word == "glow") {
        options.glows = true;
    } else if (word == "alpha") {
        options.alpha = words.Number();
    } else if (word == "ripple") {
        options.ripples = true;
    } else {
        return false;
    }
    return true;
}

int Sides(Options options, float radius) {
    if (options.sides) return *options.sides;
    // Judges the size after scaling: radius 0.1 at scale 2 counts as 0.2 and gets 12 sides instead
    // of 8. Rough shapes make do with fewer.
    radius *= std::max(options.scale.x, options.scale.z);
    if (radius < 0.07f || (options.roughness > 0 && radius < 0.5f)) return 6;
    if (radius < 0.16f || options.roughness > 0) return 8;
    return radius < 0.7f ? 12 : 16;
}

float BoxBevel(Options options, Vector3 size) {
    const float shortest = std::min({size.x, size.y, size.z});
    // Thin boxes stay sharp. Otherwise a shortest edge of 0.2 gives 0.028, and one of 1 would give
    // 0.14 but is held at 0.09.
    return options.bevel.value_or(shortest < 0.15f ? 0 : std::min(shortest * 0.14f, 0.09f));
}

// An empty maker means that the kind is unknown here and no words were taken. The captures read
// their numbers at once, though the lambda runs later.
ShapeMaker ReadStraightShape(const std::string& kind, Words& words) {
    if (kind == "box") return [size = words.Triple()](Options o) { return shapes::Box(size, BoxBevel(o, size)); };
    if (kind == "block") return [size = words.Triple()](Options o) { return shapes::Box(size, o.bevel.value_or(0)); };
    if (kind == "quad") return [size = words.Pair()](Options) { return shapes::Quad(size); };
    if (kind == "wedge") return [size = words.Triple()](Options) { return shapes::Wedge(size); };
    if (kind == "roof") return [size = words.Triple()](Options) { return shapes::Roof(size); };
    if (kind == "extrude" || kind == "slab") {
        const auto raise = kind == "slab" ? shapes::Slab : shapes::Extrusion;
        const float depth = words.Number();
        // The list of points ends at the first word that isn't a number, which is the paint.
        return [=, outline = words.Pairs(3)](Options o) { return raise(outline, depth, o.bevel.value_or(0)); };
    }
    if (kind == "tube") {
        const float radius = words.Number();
        return
            [=, path = words.Triples(2)](Options o) { return shapes::Tube(path, radius, o.sides.value_or(tubeSides)); };
    }
    return {};
}

ShapeMaker ReadRoundShape(const std::string& kind, Words& words) {
    if (kind == "disc") {
        const float radius = words.Number();
        const float inner = words.OptionalNumber().value_or(0);
        return [=](Options o) { return shapes::Disc(radius, inner, Sides(o, radius)); };
    }
    if (kind == "cyl" || kind == "cone") {
        const Vector2 size = words.Pair();
        // A cone reads no third number; a cylinder without one is as wide at the top as at the
        // bottom.
        const float top = kind == "cone" ? 0 : words.OptionalNumber().value_or(size.x);
        return [=](Options o) {
            return shapes::Cylinder(size.x, top, size.y, o.bevel.value_or(0), Sides(o, std::max(size.x, top)));
        };
    }
    if (kind == "sphere") {
        const Vector3 radii = ReadOneOrThree(words);
        return [=](Options o) { return shapes::Sphere(radii, Sides(o, std::max(radii.x, radii.z))); };
    }
    if (kind == "dome") {
        return [size = ReadOneOrTwo(words)](Options o) { return shapes::Dome(size.x, size.y, Sides(o, size.x)); };
    }
    if (kind == "capsule") {
        return [size = words.Pair()](Options o) { return shapes::Capsule(size.x, size.y, Sides(o, size.x)); };
    }
    if (kind == "torus") {
        const Vector2 radii = words.Pair();
        const float arc = std::clamp(words.OptionalNumber().value_or(360), 1.0f, 360.0f);
        return [=](Options o) { return shapes::Torus(radii.x, radii.y, arc, Sides(o, radii.x + radii.y)); };
    }
    if (kind == "lathe") {
        const std::vector<Vector2> profile = words.Pairs(2);
        // Pairs(2) ensures there are points, as the maximum of an empty range is undefined.
        const float widest = std::ranges::max(profile, {}, [](Vector2 point) { return point.x; }).x;
        return [=](Options o) { return shapes::Lathe(profile, Sides(o, widest)); };
    }
    return {};
}

}  // namespace

ShapeOptions::ShapeOptions(Words& words) {
    while (!words.AtEnd()) {
        const std::string word = words.Word();
        if (ReadPlacement(word, words, *this) || ReadLook(word, words, *this)) continue;
        // A scatter turns its copies about the position read so far, so `at` has to come before
        // `scatter`.
        const std::optional<Transforms> repeat = ReadRepeat(word, words, position);
        if (!repeat) throw DataError(fmt::format("unknown option '{}'", word));
        copies = Repeated(copies, *repeat);
    }
}

Matrix ShapeOptions::Placement(const Bounds& extent) const {
    // Turns about Z first, then X, then Y.
    const Matrix turn = Turn(angles.y, {0, 1, 0}) * Turn(angles.x, {1, 0, 0}) * Turn(angles.z, {0, 0, 1});
    // The lift for `on` comes before scale and turn because `extent` is measured as built. With
    // the foot at -0.5 the shape rises by 0.5, so its foot stays on the position at any scale.
    return Shift(position) * turn * Stretch(scale) * Shift({0, standsOnPosition ? -extent.min.y : 0, 0});
}

ShapeMaker ReadShape(const std::string& kind, Words& words) {
    if (ShapeMaker maker = ReadStraightShape(kind, words)) return maker;
    if (ShapeMaker maker = ReadRoundShape(kind, words)) return maker;
    throw DataError(fmt::format("unknown shape '{}'", kind));
}

}  // namespace scrap
