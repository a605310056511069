/*
 * Serves the places that take goods or make an offer: it feeds a statue stage by stage, exchanges
 * goods at trade houses and accepts stacks from a panel. Success is read from the store or the bag
 * after the bot has acted, not taken from the tap or the walk. The statue errand also leaves what
 * is still owed in `bot.awaited`, by which the campaign later knows to come back.
 */
#include "economy/offers/RVResourceStack.h"
#include "economy/statue/Statue.h"
#include "economy/trade/TraideHouse.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/store/Store.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Errands.h"
#include "world/loading/SceneController.h"

namespace scrap {

using namespace Staging;

namespace {

// A statue that has stored nothing yet gets a default record, so callers need not tell the two
// cases apart.
Statue::SaveData RecordOf(const Statue& statue) {
    const std::string text = Store::GetString(statue.UniqueIdentificator());
    return text.empty() ? Statue::SaveData{} : ReadAs<Statue::SaveData>(Json::Parse(text));
}

}  // namespace

bool Errands::BuildStatue(Bot& bot) {
    constexpr float paymentTime = 20;
    // Coming back once the build is done, as a player does who has other things to do.
    constexpr double lateness = 5;
    for (const auto& statue : Bot::Around<Statue>()) {
        const Statue::SaveData record = RecordOf(*statue);
        const Json levels = FieldOf(*statue, "levelsData");
        bot.NoteAtLeast("statue_level", record.level);
        // The level is also the index of the next entry, so with 3 entries level 3 is complete and
        // must not reach the lookup below. Clearing `awaited` keeps the campaign from returning
        // for nothing.
        if (record.level >= static_cast<int>(levels.AsArray().size())) {
            bot.awaited.reset();
            continue;
        }
        if (record.isUpgradingProcess) {
            // With 60 seconds of building left, the game is away for 65.
            bot.driver.Restart(WallClock::ToSeconds(record.endTimeTicks - WallClock::NowTicks()) + lateness);
            return true;
        }
        const Json& stage = levels.AsArray().at(record.level).At("buildStages").AsArray().at(record.stage);
        const ResourceTable owed =
            Supplies::Remaining(ReadAs<SavedResourceData>(stage.At("requiredResources")).GetResource(),
                                record.spentResources.GetResource());
        // Set before anything can fail, so the wish stands even when the goods cannot be had here
        // and the bot moves on.
        bot.awaited = Bot::Awaited{Loader().curLocationKey, owed};
        // Naming the level and the stage gives every stage its own two tries.
        const std::string step = fmt::format("level {} stage {}", record.level, record.stage);
        if (!Supplies::CanGet(owed) || !bot.Attempt(*statue, step, 2) || !Supplies(bot).Get(owed)) continue;
        bot.Enter(Bot::ZoneOf(*statue));
        bot.WaitUntil([&] { return RecordOf(*statue).isUpgradingProcess; }, paymentTime);
        return true;
    }
    return false;
}

bool Errands::Trade(Bot& bot) {
    constexpr int tradesPerVisit = 3;
    constexpr float tradeTime = 15;
    for (const auto& house : Bot::Around<TraideHouse>()) {
        const auto& rate = house->Rate();
        // What cannot be gathered again, such as the coins of regions, is kept for what only it can pay.
        if (!Supplies::HasSource(rate.inResource) || !CanReach(*house) || !bot.Attempt(*house, "trade", 1)) continue;
        // For a rate that takes 5, this fetches 15. A failure still returns true because the
        // gathering took time; the single attempt is spent, so the next turn passes this house
        // over.
        if (!Supplies(bot).Get({{rate.inResource, tradesPerVisit * rate.countInResource}})) return true;

        const int outputBefore = Supplies::Held(rate.outResource);
        // Counts by what came in: 4 held before, 10 now and 2 per trade make 3 trades.
        const auto trades = [&] { return (Supplies::Held(rate.outResource) - outputBefore) / rate.countOutResource; };
        const Ref<InteractableAreaHelper> zone = Bot::ZoneOf(*house);
        bot.Enter(zone);
        // Nothing is pressed, as standing in the zone is what trades. Stepping out afterwards ends
        // it when the bag could pay for more.
        bot.WaitUntil(
            [&] { return trades() >= tradesPerVisit || Supplies::Held(rate.inResource) < rate.countInResource; },
            tradeTime);
        bot.StepOut(zone);
        bot.Note("trades", trades());
        return true;
    }
    return false;
}

bool Errands::TakeStacks(Bot& bot) {
    constexpr float rewardTime = 8;
    for (const auto& stack : Bot::Around<RVResourceStack>()) {
        if (!CanReach(*stack) || !bot.Attempt(*stack, "take", 2)) continue;
        bot.Enter(Bot::ZoneOf(*stack));
        const auto isTaken = [&] { return IsRecorded(*stack, "isRVShowed"); };
        // Without a press there is no wait, and the stack is counted only once its record shows
        // it.
        if (bot.Press("StackOffer/Take") && bot.WaitUntil(isTaken, rewardTime)) bot.Note("stacks_taken");
        return true;
    }
    return false;
}

}  // namespace scrap
