#pragma once

#include "economy/crafting/CraftQueue.h"
#include "economy/crafting/TimedStationBase.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

/// A timed station with a saved queue of its own. It works while its location is loaded, and catches up at each load.
class TimeCraftWorkbench : public TimedStationBase, public IGetUniqueId {
public:
    using SaveData = CraftQueue;

    static void Describe(Fields<TimeCraftWorkbench>& fields);

    void Load();
    void Save() const;

private:
    void Initialization() override;
    void Buy(int count, bool isUpdateUI) override;
    void CalculateOfflineProduction();
    Routine ProductionRoutine();

    SaveData saveData;
    RoutineHandle productionRoutine;
};

}  // namespace scrap
