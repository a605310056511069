#pragma once

#include <map>
#include <set>

#include "playtest/campaign/Bot.h"
#include "world/TileKey.h"

namespace scrap {

/// Plays the game from a fresh save: it runs a location's errands until none is left, and then takes the shortest
/// way that it knows to a location that is not finished. It reads the scene, and never writes to it.
class Campaign {
public:
    explicit Campaign(Driver& driver) : bot(driver) {}

    /// Ends on arriving in `until`, or when everything is done. Throws when it is stuck.
    void Play(std::optional<LocationKey> until);
    void WriteFigures(Json& figures) const;

    /// Prints a line for every tile opened.
    bool isVerbose = false;

private:
    /// False when there is nothing left anywhere.
    bool TakeTurn();
    void NoteProgress();
    void CheckAllTilesOpen() const;
    std::optional<LocationKey> NextStop() const;
    void TravelTo(LocationKey key);
    /// Pays for a taxi that goes there and rides it, if it has not been ridden yet.
    void TryTaxiTo(LocationKey key);

    Bot bot;
    std::set<TileKey> openTiles;
    std::set<LocationKey> finished;
    /// The locations visited, with those that their triggers lead to.
    std::map<LocationKey, std::set<LocationKey>> exits;
    double lastProgress = 0;
    double lastDeed = 0;
    int lastDeeds = 0;
    double lastRestart = 0;
    double slowestTile = 0;
};

}  // namespace scrap
