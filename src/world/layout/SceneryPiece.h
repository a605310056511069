#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/serial/Json.h"

namespace scrap {

/// A model that stands still on or beside a tile, and is one piece of its build-up.
struct SceneryPiece {
    /// Ground casts no shadow, and a backdrop is out of everybody's reach. The other two stand where people walk,
    /// so they are cut out when they are tall enough to hide them.
    enum class Role { Ground, Backdrop, Passable, Solid };

    Matrix Pose() const { return Compose(position, FromEuler({0, yaw, 0}), Vector3(scale)); }
    /// The ground below it, and that together with the ground that it hides from the camera.
    Bounds Footprint() const;
    Bounds Shade() const;
    bool IsTall() const;
    /// Its object description.
    Json Describe() const;

    std::string model;
    Role role = Role::Ground;
    /// From the centre of its tile.
    Vector3 position{0};
    float yaw = 0;
    float scale = 1;
};

}  // namespace scrap
