#pragma once

#include <optional>
#include <string>

#include "engine/serial/Codec.h"

namespace scrap {

/// The wave of a tile's build-up that a placed prefab belongs to. With `None` it is there from the start.
NAMED_ENUM(ThingWave, Interactable, Characters, None);

/// One thing that a location file puts on a tile: "WHAT X Z [YAW] [key=value ...]" (docs/locations.md).
struct Placement {
    /// Takes in the words of a line; the place and the turn may be left out.
    static Placement Parse(std::string_view line);

    /// A model's name ends in a capitalised word; anything else is a prefab.
    bool IsModel() const;
    /// Its own name, or else the last part of what it is.
    std::string ObjectName() const;

    /// The ground that its prefab declares as `grounds`, from the centre of its tile.
    std::optional<Bounds> Grounds() const;

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode) const { return what; }

    std::string what;
    /// From the centre of its tile.
    Vector3 position{0};
    float yaw = 0;
    float scale = 1;
    std::string name;
    /// How far scenery keeps away from it.
    std::optional<float> clear;
    std::optional<ThingWave> wave;
    /// Whether a model stops those who walk into it.
    bool solid = true;
    /// A prefab's arguments, or a model's colour swaps.
    Json args = Json::Members{};
    /// Whatever else an object description may hold.
    Json extras = Json::Members{};
};

}  // namespace scrap
