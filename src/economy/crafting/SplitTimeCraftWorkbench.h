#pragma once

#include "economy/crafting/TimedStationBase.h"

namespace scrap {

class SplitTimeCraftHelper;

/// A timed station that hands its orders to `SplitTimeCraftHelper`, and shows the queue that it shares with all
/// stations of a similar recipe.
class SplitTimeCraftWorkbench : public TimedStationBase {
public:
    RoutineHandle BuildPart() override;
    void DestroyPartImmediatly() override;
    void BuildPartsImmediatly() override;

private:
    void OnCreate() override;
    void Initialization() override;
    void Init();
    void Buy(int count, bool isUpdateUI) override;
    int QueuedCount() const;

    Ref<SplitTimeCraftHelper> splitTimeCraftHelper;
};

}  // namespace scrap
