#pragma once

#include "engine/core/Enum.h"

namespace scrap {

/// What the game can ask of the camera.
NAMED_ENUM(CameraStates, None = 0, PlayerFollow = 10, NewWeapon = 20, Workbench = 30, LookToNewArea = 40, MoveTo = 50,
           HireZuvo = 60, RegionBossKill = 70, RegionBossShow = 80, BoatFollow = 90, CartFollow = 100);

}  // namespace scrap
