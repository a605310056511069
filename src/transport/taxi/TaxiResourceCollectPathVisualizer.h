#pragma once

#include "world/guide/GuideLine.h"

namespace scrap {

class OneBroken_TaxiDestanationPoint;

/// Leads the player back to a broken taxi once he carries all that its repair still needs; once for each load.
class TaxiResourceCollectPathVisualizer : public GuideLine {
public:
    static void Describe(Fields<TaxiResourceCollectPathVisualizer>& fields);

    TaxiResourceCollectPathVisualizer();

private:
    void Start() override { StartRoutine(CheckToShowRoutine()); }
    Routine CheckToShowRoutine();
    void CheckToShow();

    Ref<OneBroken_TaxiDestanationPoint> destanationPoint;
    /// The first check only waits for the stop to know its cost.
    bool isCostKnown = false;
};

}  // namespace scrap
