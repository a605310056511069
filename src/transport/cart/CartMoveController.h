#pragma once

#include "transport/vehicle/VehicleMoveController.h"

namespace scrap {

class CartController;

/// The cart's steering. Once let go, the cart rolls to a stop.
class CartMoveController : public VehicleMoveController {
public:
    static void Describe(Fields<CartMoveController>& fields);

    void Initialization(CartController& cart, float moveSpeed);

private:
    void FixedUpdate() override;
    void MovePlayer();
    void RotatePlayer();

    Ref<CartController> cardController;
    Tween smoothStopTween;
};

}  // namespace scrap
