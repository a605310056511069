/*
 * Steers the boat by the stick on each physics step while IsWork is set and the player is in
 * control, and clears IsMove once IsWork is off.
 */
#include "transport/boat/BoatMoveController.h"

namespace scrap {

REGISTER_TYPE(BoatMoveController);

void BoatMoveController::Describe(Fields<BoatMoveController>& fields) { fields.Base<VehicleMoveController>(); }

void BoatMoveController::FixedUpdate() {
    if (!IsWork) {
        IsMove = false;
    } else if (IsPlayerInControl()) {
        ApplyStickVelocity();
        TurnAlongStick();
    }
}

}  // namespace scrap
