/*
 * Carries out three errands for the bot: building a boat, a fishing trip and hauling a load by
 * cart. Each tries its candidates in turn, and returns true once it has gone to one, even if the
 * errand then fails, or false when none could be tried. Deeds are noted only after the scene
 * confirms them, since Steer gives up silently when its patience runs out.
 */
#include "economy/trash/WaterTrashCan.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Lists.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Errands.h"
#include "transport/boat/BoatBuilder.h"
#include "transport/boat/BoatController.h"
#include "transport/cart/CartController.h"
#include "transport/cart/HeavyItemPlace.h"
#include "transport/cart/SomeHeavyItem.h"

namespace scrap {

using namespace Staging;

namespace {

constexpr float boardingTime = 1.5f;
constexpr float paymentTime = 6;

/// Steers what the player rides straight at a point, until it is `within` of it or `done` holds.
void Steer(Bot& bot, const Component& vehicle, Vector3 goal, float within, const std::function<bool()>& done = {}) {
    constexpr float patience = 10;
    // The check also steers: each call points the stick anew from where the vehicle is now. With
    // `within` at 0 the distance test can't succeed, as a length is never below 0, so `done` or
    // the patience ends the ride.
    const auto isThere = [&] {
        const Vector3 way = Flattened(goal - vehicle.Position());
        bot.driver.HoldStick(StickFor(way));
        return Length(way) < within || (done && done());
    };
    bot.driver.PlayUntil(isThere, patience);
    bot.driver.HoldStick({});
}

template <class T>
Ref<T> Nearest(std::vector<Ref<T>> things, Vector3 point) {
    // Squared distances give the same order as distances, without the roots; the list is a copy,
    // so the caller's order stays.
    SortBy(things, [point](const Ref<T>& thing) { return SqrDistance(thing->Position(), point); });
    return things.empty() ? nullptr : things.front();
}

}  // namespace

bool Errands::BuildBoat(Bot& bot) {
    for (const auto& site : Bot::Around<BoatBuilder>()) {
        const auto progress = ReadAs<BoatBuilder::SaveLoadData>(FieldOf(*site, "saveData"));
        // A finished boat is ruled out first, so its level is never used as an index into the
        // costs.
        if (progress.isBuilded || !bot.Attempt(*site, "stage " + std::to_string(progress.curUpgradeLevel))) continue;
        const auto cost = ReadAs<SavedResourceData>(FieldOf(*site, "openCost").AsArray().at(progress.curUpgradeLevel));
        if (!Supplies(bot).Get(Supplies::Remaining(cost.GetResource(), progress.addedResource.GetResource()))) continue;
        bot.Enter(Bot::ZoneOf(*site));
        bot.Wait(paymentTime);
        return true;
    }
    return false;
}

bool Errands::GoFishing(Bot& bot) {
    constexpr float castingDistance = 3;
    constexpr float fishingTime = 30;
    for (const auto& boat : Bot::Around<BoatController>()) {
        if (bot.deeds.Contains("boat_trips") || !bot.Attempt(*boat, "sail")) continue;
        // Kept before the boat moves: it picks the flotsam and is the point to come back to.
        const Vector3 berth = boat->Position();
        bot.Enter(boat->GetObject().Parent()->FindBelow("Landing")->GetComponent<InteractableAreaHelper>());
        if (!bot.Press("BoatPrompt/Mount")) return true;
        bot.Wait(boardingTime);

        const Ref<WaterTrashCan> flotsam = Nearest(Bot::Around<WaterTrashCan>(), berth);
        Steer(bot, *boat, flotsam->Position(), castingDistance);
        const bool hasFished = bot.WaitUntil([&] { return flotsam->IsEmpty(); }, fishingTime);
        Steer(bot, *boat, berth, 1);
        // The press comes first in the condition, so the player gets off even when the fishing
        // failed.
        if (bot.Press("BoatPrompt/Dismount") && hasFished) bot.Note("boat_trips");
        bot.Wait(boardingTime);
        return true;
    }
    return false;
}

bool Errands::HaulCargo(Bot& bot) {
    for (const auto& cart : Bot::Around<CartController>()) {
        if (bot.deeds.Contains("loads_hauled") || !bot.Attempt(*cart, "push")) continue;
        const Ref<SomeHeavyItem> load = Nearest(Bot::Around<SomeHeavyItem>(), cart->Position());
        const auto kind = ReadAs<HeavyResourceType>(FieldOf(*load, "heavyResourceType"));
        auto places = Bot::Around<HeavyItemPlace>();
        std::erase_if(places, [kind](const auto& place) { return !place->IsCanPlaceItem(kind); });
        const Ref<HeavyItemPlace> place = Nearest(places, cart->Position());
        if (!place) continue;

        bot.Enter(Bot::ZoneOf(*cart));
        if (!bot.Press("CartPrompt/Mount")) return true;
        bot.Wait(boardingTime);
        Steer(bot, *cart, load->Position(), 0, [&] { return FieldOf(*load, "isInCart").AsBool(); });
        // The place was chosen because it accepts this kind, so its refusal is the sign that the
        // load has arrived.
        Steer(bot, *cart, place->Position(), 0, [&] { return !place->IsCanPlaceItem(kind); });
        if (!place->IsCanPlaceItem(kind)) bot.Note("loads_hauled");
        bot.Press("CartPrompt/Dismount");
        bot.Wait(boardingTime);
        return true;
    }
    return false;
}

}  // namespace scrap
