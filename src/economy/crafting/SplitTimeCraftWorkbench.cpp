/*
 * Acts as the front of a queue that lives in SplitTimeCraftHelper: purchases go to the helper, and
 * its events come back to drive the panel, the animation and the output counter. Nothing is
 * counted or saved here, so QueuedCount asks the helper anew each time.
 */
#include "economy/crafting/SplitTimeCraftWorkbench.h"

#include "economy/crafting/SplitTimeCraftHelper.h"
#include "economy/crafting/TimeCraftProcessUI.h"
#include "framework/registry/Singleton.h"

namespace scrap {

REGISTER_TYPE(SplitTimeCraftWorkbench);

void SplitTimeCraftWorkbench::OnCreate() {
    auto& helper = Singleton::GetSingleton<SplitTimeCraftHelper>();
    splitTimeCraftHelper = helper;

    const auto forOwnRecipe = [this](SplitTimeCraftHelper::RecipeEvent& event, auto handler) {
        // The helper raises its events for the queues of all recipes, so each handler first checks
        // that the recipe is similar to its own.
        event.Subscribe(this, [this, handler](const ResourcesCraftTable& table) {
            if (craftTable->IsSimular(table)) handler();
        });
    };
    forOwnRecipe(helper.OnBuyClicked, [this] { ShowQueue(QueuedCount()); });
    forOwnRecipe(helper.OnFirstCraftStart, [this] { StartWork(); });
    forOwnRecipe(helper.OnFillCraftUI, [this] { StartCraft(); });
    forOwnRecipe(helper.OnResetCraftUI, [this] { timeCraftProcessUI->ResetFillImage(); });
    forOwnRecipe(helper.OnCraftPartEnd, [this] {
        // A station on a closed tile would put its counter in thin air.
        if (GetObject().LocalScale() != Vector3(0)) ShowOutput();
    });
    forOwnRecipe(helper.OnEndCraft, [this] { EndWork(); });
    helper.OnUpdateCountUI.Subscribe(this, [this](const ResourcesCraftTable& table, int count) {
        if (craftTable->IsSimular(table)) timeCraftProcessUI->UpdateCount(count);
    });
}

void SplitTimeCraftWorkbench::Initialization() {
    constexpr float initDelay = 0.1f;
    // QueuedCount depends on the list that the helper fills in its Start; read before that, a
    // saved queue would count as 0 and the station would stay idle.
    CallAfter(initDelay, &SplitTimeCraftWorkbench::Init);
}

void SplitTimeCraftWorkbench::Init() {
    CraftWorkbench::Initialization();
    // A finished queue stays in the record, and would show an idle "0" for good.
    if (QueuedCount() <= 0) return;
    ShowQueue(QueuedCount());
    StartWork();
}

int SplitTimeCraftWorkbench::QueuedCount() const {
    const auto* queue = splitTimeCraftHelper->GetData(*craftTable);
    return queue ? queue->craftCount : 0;
}

void SplitTimeCraftWorkbench::Buy(int count, bool) {
    // OnBuyClicked is raised inside this call and brings up the panel through ShowQueue, so there
    // is no need to do it here.
    splitTimeCraftHelper->Buy(*craftTable, count);
    TakeInput(count, count);
    Show();
}

RoutineHandle SplitTimeCraftWorkbench::BuildPart() {
    GetObject().SetLocalScale(1);
    return CraftWorkbench::BuildPart();
}

void SplitTimeCraftWorkbench::DestroyPartImmediatly() {
    // The scale doubles as the sign of a closed tile: the OnCraftPartEnd handler tests it for 0
    // before it shows a counter.
    GetObject().SetLocalScale(0);
    CraftWorkbench::DestroyPartImmediatly();
}

void SplitTimeCraftWorkbench::BuildPartsImmediatly() {
    GetObject().SetLocalScale(1);
    CraftWorkbench::BuildPartsImmediatly();
}

}  // namespace scrap
