#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/model/Geometry.h"
#include "engine/render/model/Words.h"

namespace scrap {

/// The options and repeats that end a line of a model.
struct ShapeOptions {
    /// Reads all the remaining words.
    explicit ShapeOptions(Words& words);

    /// Where the shape stands before any repeat; `extent` is its size as built.
    Matrix Placement(const Bounds& extent) const;

    Vector3 position{0};
    bool standsOnPosition = false;
    Vector3 angles{0};
    Vector3 scale{1};
    /// One transform for each copy, applied after the placement.
    std::vector<Matrix> copies{Matrix(1)};

    std::optional<float> bevel;
    std::optional<Vector2> taper;
    std::optional<int> sides;
    bool isFlat = false;
    float roughness = 0;

    bool glows = false;
    float alpha = 1;
    bool ripples = false;

    std::string bone;
    bool isRelativeToJoint = false;
};

/// Builds a shape whose numbers have been read, once its options are known too.
using ShapeMaker = std::function<Geometry(const ShapeOptions&)>;

/// Reads the numbers of the shape called `kind`.
ShapeMaker ReadShape(const std::string& kind, Words& words);

}  // namespace scrap
