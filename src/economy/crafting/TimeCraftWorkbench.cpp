/*
 * Runs a timed station on its own saved queue. Initialization loads the queue, settles the time
 * away and starts the routine, which works off one craft at a time and saves after each. Buy adds
 * to the same count and starts the routine again if none is running.
 */
#include "economy/crafting/TimeCraftWorkbench.h"

#include "economy/crafting/TimeCraftProcessUI.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "framework/registry/Singleton.h"
#include "framework/save/SaveLoadSystem.h"
#include "framework/time/UserTimeTracker.h"

namespace scrap {

REGISTER_TYPE(TimeCraftWorkbench);

void TimeCraftWorkbench::Describe(Fields<TimeCraftWorkbench>& fields) {
    fields.Base<TimedStationBase>();
    fields.Base<IGetUniqueId>();
    INSPECT(saveData);
}

void TimeCraftWorkbench::Initialization() {
    CraftWorkbench::Initialization();
    Load();
    CalculateOfflineProduction();
    ShowQueue(saveData.craftCount);
    // The routine is started for an empty queue too: it skips the loop and goes straight to
    // EndWork, which hides the panel that ShowQueue has just opened.
    productionRoutine = StartRoutine(ProductionRoutine());
}

void TimeCraftWorkbench::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator); }

void TimeCraftWorkbench::Save() const { SaveLoadSystem::Save(uniqueIdentificator, saveData); }

void TimeCraftWorkbench::CalculateOfflineProduction() {
    const double away = Singleton::GetSingleton<UserTimeTracker>().OfflineTime();
    if (saveData.CatchUp(away, Recipe(), *inventoryDataHolder)) Save();
}

void TimeCraftWorkbench::Buy(int count, bool) {
    // A running routine picks the new crafts up by itself, since its loop reads this count again
    // after each craft.
    saveData.craftCount += count;
    TakeInput(count, count);
    ShowQueue(saveData.craftCount);
    Save();
    Show();
    if (!productionRoutine) productionRoutine = StartRoutine(ProductionRoutine());
}

Routine TimeCraftWorkbench::ProductionRoutine() {
    if (saveData.craftCount > 0) StartWork();
    while (saveData.craftCount > 0) {
        co_await NextFrame();
        StartCraft();
        co_await Seconds(Recipe().craftTime);
        timeCraftProcessUI->ResetFillImage();
        ShowOutput();
        // Settled and saved after the wait, so a craft broken off halfway stays in the queue.
        saveData.Produce(1, Recipe(), *inventoryDataHolder);
        Save();
        timeCraftProcessUI->UpdateCount(saveData.craftCount);
    }
    EndWork();
}

}  // namespace scrap
