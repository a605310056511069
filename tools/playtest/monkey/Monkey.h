#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "economy/catalogue/ResourceType.h"
#include "engine/core/Random.h"
#include "playtest/monkey/Watchdog.h"
#include "world/LocationKey.h"

namespace scrap {

class Driver;

/// Plays at random in every location in turn, under the eyes of a `Watchdog`. To reach what lies deep in the game it
/// also helps itself: to resources, to open tiles, and to victories.
class Monkey {
public:
    Monkey(Driver& played, std::uint64_t seed) : driver(played), random(seed) {}

    /// Ends early at the first error.
    void Play(double seconds);

    /// What it did last, a line each.
    const std::deque<std::string>& LatestActions() const { return latestActions; }
    const std::set<LocationKey>& Visited() const { return visited; }
    /// How often it travelled by the world map's buttons.
    int MapJourneys() const { return mapJourneys; }

    /// Prints every action.
    bool isVerbose = false;

private:
    struct Action {
        int weight;
        void (Monkey::*run)();
        bool needsControl = false;
    };

    void Act();
    void SitOutHindrance();
    void TravelOn();
    std::optional<LocationKey> TravelByMap();
    void Note(const std::string& action);
    /// Plays up to this long, or until `done` holds.
    void Pass(float seconds, const std::function<bool()>& done = {});
    void GoTo(const Component& place);
    void Fill(ResourceType type, int amount);
    static bool IsFree();

    template <class T>
    T AnyOf(const std::vector<T>& list) {
        return list.empty() ? T() : list[random.Range(0, static_cast<int>(list.size()))];
    }
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    Vector2 AnyScreenPoint();

    // The actions
    void PushStick();
    void StandStill();
    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void VisitPlace();
    void PayBlocker();
    void StrikeDown();
    void TakeResources();
    void OpenTiles();
    void Die();
    void Reload();
    void Restart();
    void JumpClock();
    void ChangeAdSupply();

    Driver& driver;
    RandomStream random;
    Watchdog watchdog;
    std::vector<LocationKey> itinerary;
    std::set<LocationKey> visited;
    std::deque<std::string> latestActions;
    int mapJourneys = 0;
};

}  // namespace scrap
