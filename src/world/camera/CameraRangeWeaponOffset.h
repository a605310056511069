#pragma once

#include "engine/camera/CameraStage.h"

namespace scrap {

/// A second offset of the player-follow camera, which widens the view while a ranged weapon is held.
class CameraRangeWeaponOffset : public CameraOffset {
public:
    static void Describe(Fields<CameraRangeWeaponOffset>& fields);
};

}  // namespace scrap
