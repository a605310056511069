#pragma once

#include "transport/vehicle/VehicleMoveController.h"

namespace scrap {

/// The boat's steering. Without it, or without the player's control, the boat coasts.
class BoatMoveController : public VehicleMoveController {
public:
    static void Describe(Fields<BoatMoveController>& fields);

private:
    void FixedUpdate() override;
};

}  // namespace scrap
