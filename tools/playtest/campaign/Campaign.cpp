/*
 * Plays turn after turn until the wanted location is reached or no work is left. Before a turn the
 * bot orients itself and progress is noted, and that order matters: noting creates the current
 * location's entry in `exits`, which the search for the next stop looks up. A turn does one
 * errand; once two rounds of errands find nothing, the location goes into `finished`, its triggers
 * are recorded as exits, and the bot travels on. Being stuck ends the run with an exception.
 */
#include "playtest/campaign/Campaign.h"

#include <fmt/core.h>

#include <deque>

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Errands.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/region/RegionDataController.h"
#include "transport/taxi/PayingTaxiStop.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"
#include "world/triggers/LocationLoadTrigger.h"

namespace scrap {

using namespace Staging;

namespace {

// In game seconds, as are the two below. The count runs from the later of the last opened tile or
// new location and the last deed.
constexpr double longestWithoutProgress = 1200;
constexpr double timeBetweenRestarts = 600;
constexpr double timeAway = 90;

}  // namespace

void Campaign::Play(std::optional<LocationKey> until) {
    bot.driver.Start();
    for (bool goesOn = true; goesOn;) {
        // No restart falls into an attack on a region; it is put off to a later turn. The interval
        // is counted from the end of the previous restart.
        if (bot.driver.GameSeconds() - lastRestart > timeBetweenRestarts &&
            !Singleton::GetSingleton<RegionAttackController>().IsAttacking()) {
            bot.driver.Restart(timeAway);
            lastRestart = bot.driver.GameSeconds();
        }
        bot.Orient();
        NoteProgress();
        if (Loader().curLocationKey == until) return;
        try {
            // When a change of plan is thrown, the assignment does not happen, so `goesOn` stays
            // true and the loop orients itself again.
            goesOn = TakeTurn();
        } catch (const ChangeOfPlan&) {
        }
    }
    if (until) throw std::runtime_error("there is no way to " + NameOf(*until));
}

bool Campaign::TakeTurn() {
    constexpr float lookAround = 0.2f;
    constexpr float lastBuildUp = 8;
    const auto runErrand = [this] {
        // Stops at the first errand that did something, so the next turn considers the list from
        // its beginning.
        return std::ranges::any_of(Errands::all, [this](auto errand) { return errand(bot); });
    };
    bot.Wait(lookAround);
    if (Errands::DefendRegion(bot)) return true;
    if (!finished.contains(Loader().curLocationKey)) {
        if (runErrand()) return true;
        // What becomes possible only a few seconds later still gets a second round before the
        // location is closed off.
        bot.Wait(lastBuildUp);
        if (runErrand()) return true;
        CheckAllTilesOpen();
        finished.insert(Loader().curLocationKey);
    }
    for (const auto& trigger : Bot::Around<LocationLoadTrigger>()) {
        const bool leadsOut = dynamic_cast<ExitBaseTrigger*>(trigger.Get());
        exits[Loader().curLocationKey].insert(leadsOut ? Loader().GetOutBaseLocation() : trigger->LoadLocationKey());
    }
    // A finished location is opened again once the bag covers all that its place waits for. This
    // has to precede the search below, which passes over finished locations.
    if (const auto& awaited = bot.awaited;
        awaited && awaited->location != Loader().curLocationKey &&
        Supplies::Remaining(awaited->resources, Player().inventoryDataHolder->GetAllResource()).IsEmpty()) {
        finished.erase(awaited->location);
    }
    const std::optional<LocationKey> next = NextStop();
    if (next) TravelTo(*next);
    return next.has_value();
}

void Campaign::NoteProgress() {
    const double now = bot.driver.GameSeconds();
    // Succeeds on the first visit only, so arriving somewhere new counts as progress.
    if (exits.try_emplace(Loader().curLocationKey).second) lastProgress = now;
    // Work on what opens no tile, such as the statue, is progress too.
    int deeds = 0;
    for (const auto& [deed, count] : bot.deeds) deeds += count;
    if (std::exchange(lastDeeds, deeds) != deeds) lastDeed = now;
    for (const auto& [key, tile] : Location().AllLocationTiles()) {
        if (!tile->isOpenedLocation() || !openTiles.insert(key).second) continue;
        if (isVerbose)
            fmt::print("{:7.0f} s  {} took {:.0f} s, {} deaths\n", now, NameOf(key), now - lastProgress, bot.deaths);
        // Several tiles found open at once share one span: with the last progress at 100 and now
        // at 160, the first counts 60 seconds and the next 0.
        slowestTile = std::max(slowestTile, now - std::exchange(lastProgress, now));
    }
    if (now - std::max(lastProgress, lastDeed) > longestWithoutProgress) {
        throw std::runtime_error("no progress in " + NameOf(Loader().curLocationKey) + " near " +
                                 NameOf(Loader().GetClosestTile(Player().Position())));
    }
}

void Campaign::CheckAllTilesOpen() const {
    for (const auto& [key, tile] : Location().AllLocationTiles()) {
        if (!tile->isOpenedLocation()) throw std::runtime_error(NameOf(key) + " cannot be reached or paid for");
    }
}

// Searches breadth first, so the fewest loads win. If this location leads to a finished A, and A
// to an unfinished B, the entries are (A, A) and then (B, A), and the answer is A.
std::optional<LocationKey> Campaign::NextStop() const {
    // Each entry is a location, and the first stop on the way to it.
    std::deque<std::pair<LocationKey, LocationKey>> frontier;
    std::set<LocationKey> seen{Loader().curLocationKey};
    for (const LocationKey exit : exits.at(Loader().curLocationKey)) frontier.emplace_back(exit, exit);
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [key, firstStop] = frontier.front();
        if (!finished.contains(key)) return firstStop;
        if (!seen.insert(key).second) continue;
        // The lookup cannot fail: a key that gets here is finished, and a location is finished
        // only after a visit made its entry.
        for (const LocationKey exit : exits.at(key)) frontier.emplace_back(exit, firstStop);
    }
    return std::nullopt;
}

void Campaign::TryTaxiTo(LocationKey key) {
    constexpr float paymentAndDeparture = 15;
    for (const auto& stop : Bot::Around<PayingTaxiStop>()) {
        if (!stop->LeadsTo(key) || stop->IsOpen()) continue;
        const ResourceTable owed = Supplies::Remaining(stop->Cost(), stop->Delivered());
        if (!Supplies::CanGet(owed) || !Supplies(bot).Get(owed)) continue;
        // Subscribed before the bot takes its seat, so that the ride is counted when the stop
        // reports it, not when the fare is paid.
        stop->OnMoveFromPoint.Subscribe(stop.Get(), [this] { bot.Note("taxi_rides"); });
        bot.Enter(stop->Seat());
        bot.Wait(paymentAndDeparture);
    }
}

void Campaign::TravelTo(LocationKey key) {
    constexpr float fillTime = 5;
    TryTaxiTo(key);
    for (const auto& trigger : Bot::Around<LocationLoadTrigger>()) {
        if (trigger->LoadLocationKey() != key && !dynamic_cast<ExitBaseTrigger*>(trigger.Get())) continue;
        bot.Enter(trigger->Zone());
        bot.Wait(fillTime);
    }
}

void Campaign::WriteFigures(Json& figures) const {
    figures["tiles_opened"] = static_cast<int>(openTiles.size());
    figures["locations_visited"] = static_cast<int>(exits.size());
    const auto regions = Singleton::GetSingleton<RegionDataController>().GetAllRegions().regionDataList;
    figures["regions_captured"] = static_cast<int>(std::ranges::count(regions, true, &RegionPartData::isPlayerRegion));
    for (const auto& [deed, count] : bot.deeds) figures[deed] = count;
    // Written even when they are zero, whereas other deeds appear only once they have been noted.
    for (const char* figure : {"statue_level", "guns_bought", "trades", "stacks_taken"}) {
        figures[figure] = bot.deeds.GetOr(figure);
    }
    figures["deaths"] = bot.deaths;
    figures["slowest_tile_seconds"] = TruncateToInt(slowestTile);
    figures["game_seconds"] = TruncateToInt(bot.driver.GameSeconds());
}

}  // namespace scrap
