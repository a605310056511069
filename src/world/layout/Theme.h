#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// Models of which one is drawn by lot wherever one is needed. Content gives one name or a list.
struct ModelChoice {
    bool IsEmpty() const { return names.empty(); }
    /// Empty when there is none.
    std::string Pick(RandomStream& random) const;

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const { return WriteValue(names, mode); }

    std::vector<std::string> names;
};

/// How one kind of tile looks (docs/locations.md). A model for a side is made for the north side, with its origin
/// at the tile's centre.
struct Theme {
    static void Describe(Fields<Theme>& fields);

    /// "slum/yard" is the member "yard" of themes/slum.json. Throws `DataError`.
    static Theme Load(const std::string& name);

    ModelChoice floor;
    /// For each side that a way leads to; `crossing` takes its place where three or four meet.
    ModelChoice way;
    ModelChoice crossing;
    /// For each other side.
    ModelChoice side;
    /// Along an edge that cannot be passed; `shore` takes its place towards open water.
    ModelChoice rim;
    ModelChoice shore;
    /// No prop stands on a strip of this width from the centre to each side that can be passed.
    float wayWidth = 4;

    ModelChoice props;
    int propCount = 5;
    /// Flat things that are walked over.
    ModelChoice litter;
    int litterCount = 8;

    /// The land outside the tile, in squares of half a tile, and what stands on it.
    ModelChoice verge;
    ModelChoice buildings;
    float buildingShare = 0.8f;
    ModelChoice vergeProps;
    int vergePropCount = 3;

    /// What the floor sounds like underfoot.
    std::string steps = "sounds/step-street";
};

}  // namespace scrap
