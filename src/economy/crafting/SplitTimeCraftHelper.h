#pragma once

#include <memory>

#include "economy/crafting/CraftQueue.h"
#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class PlayerController;

/// Keeps the queues of all split stations, one for each recipe, and works on them wherever the player is.
class SplitTimeCraftHelper : public Component, public ISingletonObject, public IGetUniqueId {
public:
    using CraftPartData = CraftQueue;
    using RecipeEvent = Event<const ResourcesCraftTable&>;

    struct SaveDataPart {
        static void Describe(Fields<SaveDataPart>& fields);

        ResourcesCraftTable::CraftResourceData craftTable;
        CraftPartData craftData;
    };

    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        std::vector<SaveDataPart> saveParts;
    };

    static void Describe(Fields<SplitTimeCraftHelper>& fields);

    /// Orders `count` crafts; the caller takes the payment.
    void Buy(const ResourcesCraftTable& table, int count);
    /// The queue of a similar recipe; null when there is none.
    const CraftPartData* GetData(const ResourcesCraftTable& table) const;

    RecipeEvent OnBuyClicked;
    RecipeEvent OnFirstCraftStart;
    RecipeEvent OnFillCraftUI;
    RecipeEvent OnResetCraftUI;
    RecipeEvent OnCraftPartEnd;
    Event<const ResourcesCraftTable&, int> OnUpdateCountUI;
    RecipeEvent OnEndCraft;

private:
    /// It has its own copy of the recipe, since a station's may go with its location.
    struct Production {
        ResourcesCraftTable table;
        CraftPartData queue;
        RoutineHandle routine;
    };
    /// Shared with its routine, which still reports the end of a queue that has been dropped.
    using SharedProduction = std::shared_ptr<Production>;

    void Start() override;
    void Load();
    void Save() const;
    SharedProduction FindProduction(const ResourcesCraftTable& table) const;
    SharedProduction AddProduction(const ResourcesCraftTable::CraftResourceData& recipe, CraftPartData queue);
    SharedProduction CheckToAddToDictionary(const ResourcesCraftTable& table, int count);
    void CheckToRemoveFromDictionary(const ResourcesCraftTable& table);
    void CalculateOfflineProduction(Production& production);
    void ResumeProduction();
    void KeepProducing(const SharedProduction& production);
    Routine ProductionRoutine(SharedProduction production);

    std::vector<SharedProduction> timeCraftData;
    Ref<PlayerController> playerController;
};

}  // namespace scrap
