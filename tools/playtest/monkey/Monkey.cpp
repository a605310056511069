/*
 * Plays the game at random until the time is up or an error is counted. Each round of `Play` sits
 * out a hindrance, travels on or runs one action drawn by weight. The actions let time run mostly
 * through `Pass` and `GoTo`, which also give the watchdog its looks; what it reports to `Errors`
 * ends the loops here. The random choices draw from one stream, so a draw added or removed shifts
 * those that follow.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/core.h>

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Screen.h"
#include "engine/ui/ColliderButton.h"
#include "engine/ui/Interface.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Bot.h"
#include "playtest/monkey/Places.h"
#include "service/LocalServiceClient.h"
#include "world/blockers/BlockerBase.h"
#include "world/loading/SceneController.h"

namespace scrap {

using namespace Staging;

namespace {

constexpr double longestStay = 150;
constexpr std::size_t actionsRemembered = 30;
/// From then on it only answers panels: a restart or a reload would hide that the player is stuck.
constexpr float hindranceTakenSeriously = 4;
constexpr float walkingRange = 12;
constexpr float deadlyDamage = 1e6f;
constexpr std::string_view travelPrefix = "Travel_";

// In seconds; the negative ones stand for a clock that was set back.
const std::vector<double> timesAway{0, 5, 600, 3 * 3600, 30 * 3600, 400 * 86400.0, -90, -2 * 86400};

/// These are on the screen all the time, or only lead to more of their like.
bool IsEveryday(const Ref<Object>& thing) {
    const std::string path = thing->Path();
    const auto isInPath = [&path](const char* part) { return path.find(part) != std::string::npos; };
    // A path that ends in `/Close` is never everyday, even below the settings, so an opened panel
    // can still be closed when the others are sifted out.
    return !path.ends_with("/Close") &&
           std::ranges::any_of(std::array{"/Settings/", "/Inventory", "/MapButton"}, isInPath);
}

}  // namespace

void Monkey::Play(double seconds) {
    // So it also acts while the game is still loading.
    driver.options.waitForPlayer = false;
    driver.Start();
    // With 3000 seconds and ten locations the even share would be 300, so the stay is cut to 150
    // and the itinerary gets filled a second time.
    const double stay = std::min(seconds / Count(ValuesOf<LocationKey>()), longestStay);
    double departure = driver.GameSeconds();
    const double end = departure + seconds;
    while (driver.GameSeconds() < end && Errors::Count() == 0) {
        // A hindrance goes before a due journey, and a due journey waits until the player is free;
        // until then the ordinary actions go on.
        if (watchdog.SecondsHeldUp() > hindranceTakenSeriously) {
            SitOutHindrance();
        } else if (driver.GameSeconds() >= departure && IsFree()) {
            TravelOn();
            // Counts from the planned time, not from now, so that delays do not add up: with a
            // stay of 100, a journey due at 200 but made at 230 leaves the next one due at 300.
            departure += stay;
        } else {
            Act();
        }
    }
}

// Draws an action by putting a pointer to it into `lots` as often as its weight says. With all of
// them in, the stick has 40 of 215 lots; without control or behind a covered screen 88 lots drop
// out and it has 40 of 127.
void Monkey::Act() {
    static const std::vector<Action> actions{
        {40, &Monkey::PushStick},        {10, &Monkey::StandStill},      {50, &Monkey::TapControl},
        {8, &Monkey::TapAnywhere},       {4, &Monkey::DragAnywhere},     {60, &Monkey::VisitPlace, true},
        {14, &Monkey::PayBlocker, true}, {8, &Monkey::StrikeDown, true}, {6, &Monkey::TakeResources},
        {3, &Monkey::OpenTiles, true},   {3, &Monkey::Die, true},        {2, &Monkey::Reload},
        {2, &Monkey::Restart},           {2, &Monkey::JumpClock},        {3, &Monkey::ChangeAdSupply},
    };
    std::vector<const Action*> lots;
    for (const Action& action : actions) {
        if (!action.needsControl || (IsFree() && !Watchdog::IsScreenCovered()))
            lots.insert(lots.end(), action.weight, &action);
    }
    if (!Loader().IsLoading()) visited.insert(Loader().curLocationKey);
    (this->*AnyOf(lots)->run)();
    // Some actions, such as `TakeResources`, let no time pass themselves. This frame keeps the
    // clock moving, on which the loop in `Play` depends.
    Pass(Driver::frameTime);
}

// Taps only if something covers the screen and otherwise just waits. Either the hindrance ends and
// the watchdog sets its time back to zero, or it lasts until the watchdog reports it.
void Monkey::SitOutHindrance() {
    if (Watchdog::IsScreenCovered()) TapControl();
    Pass(0.5f);
}

// Strikes the chosen location off at the start of the journey, so each one gets its turn before
// the list is filled again.
void Monkey::TravelOn() {
    if (itinerary.empty()) itinerary = ValuesOf<LocationKey>();
    // Journeys start on the world map, as a player's would, wherever it offers a way.
    if (const auto reached = TravelByMap()) {
        std::erase(itinerary, *reached);
        return;
    }
    // Unlike the way by map, this choice can fall on the location he is already in.
    const LocationKey next = AnyOf(itinerary);
    std::erase(itinerary, next);
    Note("travel to " + NameOf(next));
    Loader().LoadLocation(next);
}

/// Opens the map, drags the travel button of a location still on the itinerary into view and taps it. None when the
/// map is shut or offers no such way.
std::optional<LocationKey> Monkey::TravelByMap() {
    constexpr float mapOpening = 4;
    constexpr int mostDrags = 4;
    constexpr float dragShare = 0.8f;
    if (!Interface::CanPress(Driver::FindObject("MapButton"))) return std::nullopt;
    // The button of the location he is in does nothing.
    std::vector<Ref<Object>> ways;
    for (const auto& button : Scenes::FindComponents<ColliderButton>(Search::ActiveOnly)) {
        const std::string& name = button->GetObject().Name();
        const auto location = name.starts_with(travelPrefix)
                                  ? ParseEnum<LocationKey>(std::string_view(name).substr(travelPrefix.size()))
                                  : std::nullopt;
        if (location && *location != Loader().curLocationKey && std::ranges::count(itinerary, *location))
            ways.emplace_back(button->GetObject());
    }
    // `AnyOf` gives an empty reference for an empty list, which here means that the map offers no
    // way.
    const Ref<Object> way = AnyOf(ways);
    if (!way) return std::nullopt;

    Note("open the map");
    driver.Tap("MapButton");
    // Until the map has come to rest on the player, a drag does not move it.
    const auto isOpen = [] {
        return std::ranges::any_of(Watchdog::PressableThings(),
                                   [](const auto& thing) { return thing->Name() == "CloseMap"; });
    };
    Pass(mapOpening, isOpen);
    Pass(1);
    const Vector2 middle = Vector2(Screen::Size()) / 2.0f;
    // The reference is tested again on each turn, as the button can vanish while frames pass.
    for (int drag = 0; drag < mostDrags && way && !Interface::CanPress(*way); ++drag) {
        const auto point = Interface::ScreenCenterOf(*way);
        if (!point) return std::nullopt;
        Note("drag the map towards " + way->Name());
        // Drags against the offset: for a button 100 pixels right of the middle the finger moves
        // 80 to the left. If the map follows the finger, 20 are left for the next drag.
        driver.Drag(middle, middle + (middle - *point) * dragShare, 0.3f);
        Pass(0.5f);
    }
    if (!way || !Interface::CanPress(*way)) return std::nullopt;
    Note("tap " + way->Path());
    // Copied before the tap, because the button may be gone after it.
    const std::string name = way->Name();
    driver.Tap(*way);
    ++mapJourneys;
    return ParseEnum<LocationKey>(std::string_view(name).substr(travelPrefix.size()));
}

// The loader is asked first, so control is only looked at in a location that has finished loading.
bool Monkey::IsFree() { return Loader().CurLocationController() && !Loader().IsLoading() && Player().HasControl(); }

// Mostly called ahead of the deed, so that the line is there even if the deed ends in an error.
// Only the latest 30 lines are kept.
void Monkey::Note(const std::string& action) {
    const Vector3 at = Player().Position();
    latestActions.push_back(fmt::format("{:8.2f} s  {} ({:.1f} {:.1f} {:.1f}){}  {}", driver.GameSeconds(),
                                        NameOf(Loader().curLocationKey), at.x, at.y, at.z,
                                        Player().HasControl() ? "" : " no control", action));
    if (isVerbose) fmt::print("{}\n", latestActions.back());
    if (latestActions.size() > actionsRemembered) latestActions.pop_front();
}

// Asks `done` before each step, so no frame passes if it holds already. A part of a frame counts
// as a whole one, and zero seconds pass none.
void Monkey::Pass(float seconds, const std::function<bool()>& done) {
    for (float left = seconds; left > 0 && Errors::Count() == 0 && !(done && done()); left -= Driver::frameTime) {
        driver.Step();
        watchdog.Watch();
    }
}

void Monkey::GoTo(const Component& place) {
    constexpr float longestWalk = 4;
    // Read before time passes, since the place may be destroyed during the walk.
    const Vector3 goal = place.Position();
    Note("go to " + place.GetObject().Path());
    // A parent object is taken as the sign that he is riding; he is then never teleported, however
    // far the goal is.
    const bool isInVehicle = Player().GetObject().Parent() != nullptr;
    if (!isInVehicle && Distance(goal, Player().Position()) > walkingRange) {
        // Looks for a spot he can stand on within 4 units of the goal. Without one the walk is
        // dropped, and the caller goes on from where he stands.
        const auto nearby = Navigation::Sample(goal, walkingRange / 3);
        if (!nearby) return;
        Player().TeleportPlayer(*nearby);
    }
    const double start = driver.GameSeconds();
    // The walk is given up after 4 seconds or when he is no longer free, so an unreachable goal
    // cannot hold up the run.
    WalkTo(driver, goal, [&] {
        watchdog.Watch();
        return !IsFree() || driver.GameSeconds() - start > longestWalk;
    });
}

void Monkey::Fill(ResourceType type, int amount) {
    InventoryDataHolder& inventory = *Player().inventoryDataHolder;
    // Tops up and never takes away: with 7 held, a call for 60 adds 53 and a call for 5 adds
    // nothing.
    if (inventory.GetResource(type) < amount) inventory.AddResource(type, amount - inventory.GetResource(type));
}

Vector2 Monkey::AnyScreenPoint() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the same seed could then give x and y swapped.
    const float x = random.Value();
    return Vector2(x, random.Value()) * Vector2(Screen::Size());
}

// The actions

void Monkey::PushStick() {
    // A circle of radius 2 cut to the range from -1 to 1 makes full deflection frequent: (1.6,
    // -0.4) becomes (1, -0.4).
    const Vector2 stick = random.InsideUnitCircle() * 2.0f;
    Note(fmt::format("stick {:.1f} {:.1f}", stick.x, stick.y));
    driver.HoldStick(glm::clamp(stick, Vector2(-1), Vector2(1)));
    Pass(random.Range(0.05f, 2.0f));
    // A thumb often stays on the stick while the other taps.
    if (!OneIn(4)) driver.HoldStick({});
}

void Monkey::StandStill() {
    Note("stand still");
    driver.HoldStick({});
    Pass(random.Range(0.1f, 5.0f));
}

void Monkey::TapControl() {
    std::vector<Ref<Object>> things = Watchdog::PressableThings();
    // Otherwise it would spend half its time in the settings and on the map.
    if (!OneIn(8)) std::erase_if(things, IsEveryday);
    const Ref<Object> thing = AnyOf(things);
    if (!thing) return;
    Note("tap " + thing->Path());
    // Taken once, before the first tap. If that tap closes a panel, the second one lands on
    // whatever lies beneath.
    const Vector2 point = Driver::ScreenPointOf(*thing);
    driver.TapAt(point);
    if (OneIn(4)) driver.TapAt(point);
    if (OneIn(2)) Pass(random.Range(0.0f, 0.7f));
}

void Monkey::TapAnywhere() {
    const Vector2 point = AnyScreenPoint();
    Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    driver.TapAt(point);
}

void Monkey::DragAnywhere() {
    const Vector2 from = AnyScreenPoint();
    const Vector2 to = AnyScreenPoint();
    Note("drag");
    driver.Drag(from, to, random.Range(0.05f, 0.5f));
}

void Monkey::VisitPlace() {
    // Draws a place within each kind first, then among the kinds: with 20 places of one kind and a
    // single one of another, either kind comes up half the time.
    std::vector<Ref<Component>> oneOfEachKind;
    for (const auto& [kind, places] : PlacesByKind()) oneOfEachKind.push_back(AnyOf(places));
    const Ref<Component> place = AnyOf(oneOfEachKind);
    if (!place) return;
    GoTo(*place);
    Pass(random.Range(0.0f, 4.0f));
    // The upper end is not included, so there are zero to three taps.
    for (int taps = random.Range(0, 4); taps > 0; --taps) TapControl();
}

void Monkey::PayBlocker() {
    auto blockers = Bot::Around<BlockerBase>();
    std::erase_if(blockers, [](const Ref<BlockerBase>& blocker) { return blocker->IsOpen(); });
    const Ref<BlockerBase> blocker = AnyOf(blockers);
    if (!blocker) return;
    for (const auto& [type, amount] : ResourceTable(blocker->Cost())) Fill(type, amount);
    GoTo(blocker->Zone());
    // Tests the reference first, since the blocker may be destroyed while time passes; that ends
    // the wait just as its opening does.
    Pass(random.Range(0.5f, 8.0f), [&] { return !blocker || blocker->IsOpen(); });
}

void Monkey::StrikeDown() {
    auto victims = Bot::Around<CharacterInteractableObjectMarker>();
    std::erase_if(victims, [](const auto& victim) { return IsPlayer(*victim) || !victim->IsCanInteractable(); });
    const auto victim = AnyOf(victims);
    if (!victim) return;
    GoTo(*victim);
    // Checked anew, because the victim can be gone and the player can lose control during the
    // walk.
    if (!victim || !victim->IsCanInteractable() || !IsFree()) return;
    Note("strike it down");
    victim->damagable->Damage(Player().GetObject(), deadlyDamage);
}

void Monkey::TakeResources() {
    // One amount holds for the whole round, while each type is drawn separately with a chance of
    // one in three.
    const int amount = AnyOf<int>({1, 7, 60, 2000});
    Note(fmt::format("take up to {} of many resources", amount));
    for (const ResourceType type : ValuesOf<ResourceType>()) {
        if (OneIn(3)) Fill(type, amount);
    }
}

void Monkey::OpenTiles() {
    Note("open all tiles");
    OpenAllTiles(driver);
}

void Monkey::Die() {
    Note("die");
    Player().playerDamagable->Damage(deadlyDamage);
}

void Monkey::Reload() {
    // The settings, which offer it, can be opened whenever nothing covers them.
    if (Watchdog::IsScreenCovered()) return;
    Note("reload");
    Loader().ReloadLocation();
}

void Monkey::Restart() {
    const double away = AnyOf(timesAway);
    Note(fmt::format("restart after {} s", away));
    driver.Restart(away);
}

void Monkey::JumpClock() {
    // Uses the same spans as `Restart`, but here the game keeps running while its clock jumps.
    const double jump = AnyOf(timesAway);
    Note(fmt::format("shift the clock by {} s", jump));
    driver.ShiftClock(jump);
}

void Monkey::ChangeAdSupply() {
    LocalServiceSettings& settings = LocalService().settings;
    // The two kinds are drawn independently, so one may change while the other stays. The note
    // comes last, as it names the outcome.
    settings.rewarded = AnyOf(ValuesOf<AdSupply>());
    settings.interstitials = AnyOf(ValuesOf<AdSupply>());
    Note(fmt::format("ads: rewarded {}, interstitials {}", NameOf(settings.rewarded), NameOf(settings.interstitials)));
}

}  // namespace scrap
