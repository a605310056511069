#include "playtest/campaign/Errands.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Lists.h"
#include "world/blockers/BlockerBase.h"

namespace scrap {

bool Errands::PayNextBlocker(Bot& bot) {
    constexpr float paymentTime = 8;
    constexpr float buildTime = 1.5f;
    std::vector<Ref<BlockerBase>> blockers = Bot::Around<BlockerBase>();
    SortBy(blockers, [](const Ref<BlockerBase>& blocker) { return blocker->OpenLocationKey(); });
    for (const Ref<BlockerBase>& blocker : blockers) {
        if (blocker->IsOpen() || !Bot::DistanceTo(blocker->Zone().Position())) continue;
        const ResourceTable cost = blocker->Cost();
        const ResourceTable owed = Supplies::Remaining(cost, blocker->Delivered());
        if (!Supplies::CanGet(owed) || !Supplies(bot).Get(owed)) continue;
        if (blocker) bot.Enter(blocker->Zone());
        bot.WaitUntil([&] { return !blocker || blocker->IsOpen() || blocker->Cost() != cost; }, paymentTime);
        bot.Wait(buildTime);
        return true;
    }
    return false;
}

}  // namespace scrap
