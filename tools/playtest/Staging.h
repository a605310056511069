#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "world/LocationKey.h"

namespace scrap {

class Driver;
class LocationController;
class PlayerController;
class SceneController;

/// What a driver does with the game itself, beyond its screen and input.
namespace Staging {

PlayerController& Player();
SceneController& Loader();
LocationController& Location();

/// Plays until a location that is loading stands, and the player has been placed in it and has control, or is
/// evidently being kept waiting.
void Settle(Driver& driver);
void Load(Driver& driver, LocationKey key);
/// Opens the closed tiles of this location without their build-up.
void OpenAllTiles(Driver& driver);
void Teleport(Driver& driver, Vector3 position);

/// The stick that moves the player in a direction of the world, as the camera stands now.
Vector2 StickFor(Vector3 direction);
/// Steers the stick along a navigation path, to the goal or as near as a solid thing there allows. False when the way
/// ends or is blocked before that. It also ends when another location begins to load, or when `breakOff`, which is
/// asked before every frame, says so.
bool WalkTo(Driver& driver, Vector3 goal, const std::function<bool()>& breakOff = {});

}  // namespace Staging

}  // namespace scrap
