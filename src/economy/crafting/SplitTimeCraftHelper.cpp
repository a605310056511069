/*
 * Runs craft queues kept by recipe, apart from the stations that order them. An order or the saved
 * record puts a production in timeCraftData, and a routine works it off craft by craft, settling
 * each one with the player's inventory and saving. Stations follow through the events, which carry
 * the recipe so that a listener can pick out its own. Start has to load first, then settle the
 * time away, then resume, because the later steps work on the loaded list.
 */
#include "economy/crafting/SplitTimeCraftHelper.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "framework/save/SaveLoadSystem.h"
#include "framework/time/UserTimeTracker.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(SplitTimeCraftHelper);

void SplitTimeCraftHelper::SaveDataPart::Describe(Fields<SaveDataPart>& fields) { FIELDS(craftTable, craftData); }

void SplitTimeCraftHelper::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(saveParts); }

void SplitTimeCraftHelper::Describe(Fields<SplitTimeCraftHelper>& fields) { fields.Base<IGetUniqueId>(); }

void SplitTimeCraftHelper::Start() {
    constexpr float resumeDelay = 0.1f;
    playerController = Singleton::GetSingleton<PlayerController>();
    Load();
    // The loop walks a copy, since CalculateOfflineProduction can erase a finished production from
    // timeCraftData. The copy also keeps that production alive for the last OnUpdateCountUI, which
    // still reads it.
    const auto loaded = timeCraftData;
    for (const SharedProduction& production : loaded) CalculateOfflineProduction(*production);
    CallAfter(resumeDelay, &SplitTimeCraftHelper::ResumeProduction);
}

void SplitTimeCraftHelper::Load() {
    const auto saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    for (const SaveDataPart& part : saveData.saveParts) AddProduction(part.craftTable, part.craftData);
}

void SplitTimeCraftHelper::Save() const {
    SaveData saveData;
    for (const SharedProduction& production : timeCraftData) {
        saveData.saveParts.push_back({production->table.craftData, production->queue});
    }
    SaveLoadSystem::Save(uniqueIdentificator, saveData);
}

void SplitTimeCraftHelper::Buy(const ResourcesCraftTable& table, int count) {
    // The count goes up before OnBuyClicked, so a listener that calls GetData in its handler
    // already sees this order: with 2 crafts queued and 3 bought, it reads 5.
    const SharedProduction production = CheckToAddToDictionary(table, count);
    OnBuyClicked(table);
    Save();
    KeepProducing(production);
}

const SplitTimeCraftHelper::CraftPartData* SplitTimeCraftHelper::GetData(const ResourcesCraftTable& table) const {
    const SharedProduction production = FindProduction(table);
    // This points into the shared production, so it stays good when timeCraftData grows, but not
    // beyond the life of that production.
    return production ? &production->queue : nullptr;
}

SplitTimeCraftHelper::SharedProduction SplitTimeCraftHelper::FindProduction(const ResourcesCraftTable& table) const {
    for (const SharedProduction& production : timeCraftData) {
        if (production->table.IsSimular(table)) return production;
    }
    return nullptr;
}

SplitTimeCraftHelper::SharedProduction SplitTimeCraftHelper::AddProduction(
    const ResourcesCraftTable::CraftResourceData& recipe, CraftPartData queue) {
    const auto production = std::make_shared<Production>();
    production->table.craftData = recipe;
    production->queue = queue;
    timeCraftData.push_back(production);
    return production;
}

SplitTimeCraftHelper::SharedProduction SplitTimeCraftHelper::CheckToAddToDictionary(const ResourcesCraftTable& table,
                                                                                    int count) {
    SharedProduction production = FindProduction(table);
    if (!production) production = AddProduction(table.craftData, {});
    // An idle queue left over from an earlier run starts again on the terms that are paid for now.
    if (production->queue.craftCount <= 0) production->table.craftData = table.craftData;
    // Crafts that join a queue with work left run on the recipe it already has, even if `table`
    // differs in amounts or time.
    production->queue.craftCount += count;
    return production;
}

void SplitTimeCraftHelper::CheckToRemoveFromDictionary(const ResourcesCraftTable& table) {
    std::erase_if(timeCraftData, [&table](const SharedProduction& production) {
        return production->table.IsSimular(table) && production->queue.craftCount <= 0;
    });
}

void SplitTimeCraftHelper::CalculateOfflineProduction(Production& production) {
    const double away = Singleton::GetSingleton<UserTimeTracker>().OfflineTime();
    if (!production.queue.CatchUp(away, production.table.craftData, *playerController->inventoryDataHolder)) return;
    Save();
    CheckToRemoveFromDictionary(production.table);
    OnUpdateCountUI(production.table, production.queue.craftCount);
}

void SplitTimeCraftHelper::ResumeProduction() {
    for (const SharedProduction& production : timeCraftData) KeepProducing(production);
}

void SplitTimeCraftHelper::KeepProducing(const SharedProduction& production) {
    // A purchase during a run just raises the count, which the running loop tests again after each
    // craft. A second routine would work off the same queue in parallel.
    if (!production->routine) production->routine = StartRoutine(ProductionRoutine(production));
}

// The pointer is taken by value, so that the coroutine keeps the production, and the two
// references into it, alive after CheckToRemoveFromDictionary has erased it.
Routine SplitTimeCraftHelper::ProductionRoutine(SharedProduction production) {
    const ResourcesCraftTable& table = production->table;
    CraftPartData& queue = production->queue;
    if (queue.craftCount > 0) OnFirstCraftStart(table);
    while (queue.craftCount > 0) {
        co_await NextFrame();
        OnFillCraftUI(table);
        co_await Seconds(table.craftData.craftTime);
        OnResetCraftUI(table);
        OnCraftPartEnd(table);
        // The craft is settled after its wait, so one that is cut short by quitting is still in
        // the saved queue.
        queue.Produce(1, table.craftData, *playerController->inventoryDataHolder);
        Save();
        OnUpdateCountUI(table, queue.craftCount);
        CheckToRemoveFromDictionary(table);
    }
    OnEndCraft(table);
}

}  // namespace scrap
