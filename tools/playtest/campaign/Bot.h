#pragma once

#include <functional>
#include <map>
#include <optional>

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Scene.h"
#include "world/LocationKey.h"

namespace scrap {

class Button;
class CharacterInteractableObjectMarker;
class Driver;
class InteractableAreaHelper;

/// Thrown out of whatever the bot is doing when the player dies, a region is attacked or another location loads:
/// it plans anew.
struct ChangeOfPlan {};

/// The bot's hands and reflexes. It acts by stick and taps alone; while it walks or waits it answers the panels
/// that stop the game, and fights whoever comes near.
class Bot {
public:
    explicit Bot(Driver& played) : driver(played) {}

    /// Plays until the player stands in a location with control, and takes that as where it is.
    void Orient();

    /// False when the way ends or is blocked first. It stops early once `done` holds.
    bool WalkTo(Vector3 goal, const std::function<bool()>& done = {});
    /// Walks into a zone, leaving it first if it is inside, since places only notice an arrival.
    bool Enter(Ref<Component> zone);
    /// Walks a few steps away from a zone, if it is near.
    void StepOut(Ref<Component> zone);
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    void Wait(float seconds);
    /// Waits for the widget at `path` to take presses, and taps it.
    bool Press(std::string_view path, float patience = 2);
    void Fight(Ref<CharacterInteractableObjectMarker> enemy);

    /// Counts a try at one step of dealing with a thing, and says whether that is still worth trying.
    bool Attempt(const Component& thing, const std::string& step, int mostTries = 4);
    /// Counts a deed for the figures.
    void Note(const std::string& deed, int times = 1) { deeds[deed] += times; }
    /// Keeps the highest value of a figure.
    void NoteAtLeast(const std::string& figure, int value) { deeds[figure] = std::max(deeds.GetOr(figure), value); }

    /// The zone in which the player stands to use a place.
    static Ref<InteractableAreaHelper> ZoneOf(const Component& place);
    /// The length of the walk there; none when there is no way.
    static std::optional<float> DistanceTo(Vector3 goal);
    /// Whether it stands on a tile that is open.
    static bool IsOnOpenTile(const Component& thing);

    /// The active components of a kind on the open tiles.
    template <class T>
    static std::vector<Ref<T>> Around() {
        std::vector<Ref<T>> found = Scenes::FindComponents<T>(Search::ActiveOnly);
        std::erase_if(found, [](const Ref<T>& thing) { return !IsOnOpenTile(*thing); });
        return found;
    }

    /// What a place waits for, so that the bot goes back there once it holds it.
    struct Awaited {
        LocationKey location{};
        ResourceTable resources;
    };

    Driver& driver;
    int deaths = 0;
    Table<std::string, int> deeds;
    std::optional<Awaited> awaited;

private:
    /// What every frame needs; says whether something took time.
    bool React();
    void CheckPlan();
    void AnswerPanels();
    /// A gun without ammunition does nothing: it goes over to the melee weapon.
    void TakeAWeaponThatWorks();
    /// The zones that it walks round on the way to `goal`: trade houses that would take what cannot be had again.
    static std::vector<Ref<InteractableAreaHelper>> ZonesToKeepOff(Vector3 goal);
    /// A way round the first of `zones` that the way to `goal` comes near in its next steps, if there is one.
    static std::vector<Vector3> WayRound(const std::vector<Ref<InteractableAreaHelper>>& zones, Vector3 goal);
    Ref<CharacterInteractableObjectMarker> NearestThreat() const;

    LocationKey location{};
    Ref<Component> watchedPlayer;
    std::vector<Ref<Button>> answers;
    std::vector<Ref<CharacterInteractableObjectMarker>> unbeatable;
    std::map<std::string, int> attempts;
    std::int64_t lastWeaponSwitch = 0;
    bool hasDied = false;
    bool isCalledAway = false;
    bool isFighting = false;
};

}  // namespace scrap
