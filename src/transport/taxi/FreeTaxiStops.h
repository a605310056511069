#pragma once

#include "transport/taxi/DriverTaxiStop.h"

namespace scrap {

/// A stop that costs nothing. Its seat is there only while a ride from it has somewhere to go.
class Normal_TaxiDestanationPoint : public DriverTaxiStop {
private:
    void Update() override;
};

/// The end of a route: a car without a driver drops the player and drives away empty.
class AutoMove_TaxiDestanationPoint : public TaxiDestanationPointBase {
public:
    void MoveFromPoint() override;

private:
    void OnArrived() override { MoveFromPoint(); }
    void PutCarAway();
};

}  // namespace scrap
