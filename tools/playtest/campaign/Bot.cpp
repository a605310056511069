/*
 * Steers the player through the game by stick and taps, and deals with whatever comes up on the
 * way. Walks, waits and fights call React between frames, which answers panels, waits for lost
 * control and starts fights; a fight in turn walks and waits by the same methods. Event handlers
 * set flags for death and for a call to a defence, and CheckPlan turns these, or a change of
 * location, into a thrown ChangeOfPlan. Orient clears the flags, so it has to run before a new
 * plan, or the next check throws again.
 */
#include "playtest/campaign/Bot.h"

#include "economy/trade/TraideHouse.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Lists.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Singleton.h"
#include "player/body/BandData.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "player/weapons/CharactersWeaponController.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Supplies.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"

namespace scrap {

using namespace Staging;

namespace {

// Costly searches run on frames whose number divides by this, not on every frame.
constexpr int framesBetweenLooks = 12;
// Enemies are searched for in this straight distance, but the walk to them may be up to twice as
// long.
constexpr float threatRadius = 4;
constexpr float strikingDistance = 1.6f;
// Seconds without a new low in the enemy's health.
constexpr float longestFruitlessFight = 20;
// Seconds. Running out of them is an error in Orient, but a change of plan in React.
constexpr float longestWithoutControl = 90;
// The fourth time a walk gets stuck, it fails.
constexpr int mostDetours = 3;
constexpr int mostRoundabouts = 4;
// Degrees from the direction of the goal, multiplied by the number of the detour: 100, 200, then
// 300, so each try leaves on another side.
constexpr float sidestepAngle = 100;
constexpr float sidestepTime = 0.5f;
/// A way that ends this near a thing leads to it.
constexpr float nearEnough = 2.5f;

/// The buttons that let the game go on, by a part of their path. Offers of advertisements are not among them.
constexpr std::string_view answerPaths[] = {"LevelUp/Content/Choices/", "/CloseMap", "/CloseLost", "/Collect"};

bool IsAnswer(const Button& button) {
    const std::string path = button.GetObject().Path();
    return std::ranges::any_of(answerPaths,
                               [&](std::string_view part) { return path.find(part) != std::string::npos; });
}

}  // namespace

void Bot::Orient() {
    driver.HoldStick({});
    // Subscribing once per player keeps a second Orient from counting each defence twice.
    if (!watchedPlayer) {
        watchedPlayer = Player();
        // exchange gives the old flag, so further death events before the next Orient add nothing.
        Player().OnDeath.Subscribe(&Player(), [this] { deaths += std::exchange(hasDied, true) ? 0 : 1; });
        UIController::Instance->OnAttackRegion.Subscribe(&Player(), [this] { isCalledAway = true; });
        UIController::Instance->OnAttackRegionWin.Subscribe(&Player(), [this] { Note("defences_won"); });
        UIController::Instance->OnAttackRegionLose.Subscribe(&Player(), [this] { Note("defences_lost"); });
        answers = Scenes::FindComponents<Button>();
        std::erase_if(answers, [](const Ref<Button>& button) { return !IsAnswer(*button); });
    }
    // Panels are answered during the wait too, since an open one may be what withholds control.
    const auto isReady = [this] {
        AnswerPanels();
        return !Loader().IsLoading() && Player().HasControl();
    };
    if (!driver.PlayUntil(isReady, longestWithoutControl)) throw std::runtime_error("the player does not get control");
    location = Loader().curLocationKey;
    hasDied = false;
    isCalledAway = false;
    // A ChangeOfPlan thrown out of Fight skips the line that restores this flag, and React would
    // then ignore threats from here on.
    isFighting = false;
}

// Throwing leaves all nested walks, waits and fights at once. The location is compared as well,
// because a load may have begun and ended between two checks.
void Bot::CheckPlan() {
    if (hasDied || isCalledAway || Loader().IsLoading() || Loader().curLocationKey != location) throw ChangeOfPlan();
}

// True when frames went by in here, whether for a panel, a fight or lost control. The caller's
// picture of the world is then out of date.
bool Bot::React() {
    CheckPlan();
    const std::int64_t before = driver.Frames();
    if (!Player().HasControl()) {
        driver.HoldStick({});
        const auto hasControl = [this] {
            CheckPlan();
            AnswerPanels();
            return Player().HasControl();
        };
        if (!driver.PlayUntil(hasControl, longestWithoutControl)) throw ChangeOfPlan();
    }
    AnswerPanels();
    // Fight comes back here through its own walks and waits; the flag keeps it from starting a
    // fight within a fight.
    if (!isFighting && driver.Frames() % framesBetweenLooks == 0) {
        if (const auto threat = NearestThreat()) Fight(threat);
    }
    return driver.Frames() != before;
}

void Bot::AnswerPanels() {
    if (driver.Frames() % framesBetweenLooks != 0) return;
    // The service's pages come and go, unlike the game's own panels.
    const std::vector<Object*>& pages = Scenes::Persistent().Roots();
    if (const auto page = std::ranges::find(pages, "RatePopup", &Object::Name); page != pages.end()) {
        return driver.Tap(*(*page)->FindBelow("Close"));
    }
    // At frame 120 with three buttons, 120 / 12 = 10 and 10 % 3 = 1, so the second is tapped.
    std::vector<Ref<Button>> pressable;
    for (const Ref<Button>& button : answers) {
        if (button && button->IsActiveAndEnabled() && Interface::CanPress(button->GetObject()))
            pressable.push_back(button);
    }
    // Taking turns spreads the level-up choices over all that is on offer.
    if (!pressable.empty()) driver.Tap(pressable[driver.Frames() / framesBetweenLooks % pressable.size()]->GetObject());
}

Ref<CharacterInteractableObjectMarker> Bot::NearestThreat() const {
    const auto& bands = Singleton::GetSingleton<BandData>();
    std::vector<Ref<CharacterInteractableObjectMarker>> threats;
    for (const auto& collider : Physics::OverlapSphere(Player().Position(), threatRadius)) {
        auto* marker = collider->GetComponent<CharacterInteractableObjectMarker>();
        if (!marker || !marker->IsCanInteractable() || !bands.IsEnemy(BandType::Player, marker->bandType)) continue;
        // An enemy behind a wall may be 3 m away and a 12 m walk off; it is left alone, as is one
        // with no way to it, which counts as infinitely far.
        if (!Contains(unbeatable, marker) && DistanceTo(marker->Position()).value_or(infinity) < 2 * threatRadius) {
            threats.emplace_back(marker);
        }
    }
    SortBy(threats, [](const auto& threat) { return SqrDistance(threat->Position(), Player().Position()); });
    return threats.empty() ? nullptr : threats.front();
}

void Bot::TakeAWeaponThatWorks() {
    constexpr int framesToSwitch = 30;
    const CharactersWeaponController& weapons = *Player().playerWeaponController;
    const Ref<RangeWeaponStats> gun = weapons.CurRangeWeapon();
    // Goes on only if the gun is the selected weapon and no bullets for it are held, so the switch
    // is always away from an empty gun.
    if (!gun || weapons.CurSelectedWeaponStats.Get() != gun.Get() || Supplies::Held(gun->BulletType()) > 0) return;
    Object* button = Scenes::FindObject("WeaponSwitch");
    // The pause gives one tap time to take effect, since another could switch back.
    if (!button || !Interface::CanPress(*button) || driver.Frames() - lastWeaponSwitch < framesToSwitch) return;
    lastWeaponSwitch = driver.Frames();
    driver.Tap(*button);
}

// Keeps the player within reach of the enemy until it is gone, can no longer be fought, or proves
// unbeatable. No attack is pressed here; the bot stays close and lets frames pass.
void Bot::Fight(Ref<CharacterInteractableObjectMarker> enemy) {
    const bool wasFighting = std::exchange(isFighting, true);
    const auto isOver = [&] { return !enemy || !enemy->IsCanInteractable(); };
    const auto isInReach = [&] {
        // isOver comes first, as the enemy may be gone and must not be read then.
        return isOver() || Distance(enemy->Position(), Player().Position()) < strikingDistance;
    };
    float lowestHp = infinity;
    double lastHit = driver.GameSeconds();
    while (!isOver()) {
        // Only a new low restarts the clock, so an enemy that heals as fast as it is hurt is given
        // up after 20 s. NearestThreat then passes over it.
        if (enemy->damagable->CurHPCount < lowestHp) {
            lowestHp = enemy->damagable->CurHPCount;
            lastHit = driver.GameSeconds();
        } else if (driver.GameSeconds() - lastHit > longestFruitlessFight) {
            unbeatable.push_back(enemy);
            break;
        }
        TakeAWeaponThatWorks();
        const Vector3 seenAt = enemy->Position();
        // The walk aims at where the enemy was seen, and breaks off once it has moved more than 1
        // m, so that the next round aims afresh.
        if (!isInReach()) WalkTo(seenAt, [&] { return isInReach() || Distance(enemy->Position(), seenAt) > 1; });
        Wait(Driver::frameTime);
    }
    isFighting = wasFighting;
}

// Walks to the goal in legs. A leg ends on arrival, when `done` holds, when React took up frames,
// when a zone to keep off lies ahead, or when the player is stuck; the code after it tells these
// apart. True also when `done` ended the walk short of the goal.
bool Bot::WalkTo(Vector3 goal, const std::function<bool()>& done) {
    const auto keepOff = ZonesToKeepOff(goal);
    const auto breakOff = [&] { return React() || (done && done()); };
    for (int detours = 0, roundabouts = 0;;) {
        bool wasHeldUp = false;
        std::vector<Vector3> roundabout;
        const bool arrived = Staging::WalkTo(driver, goal, [&] {
            if ((wasHeldUp = React()) || (done && done())) return true;
            // After four roundabouts the bot walks straight on, through the zones if need be, so
            // two of them cannot send it back and forth for ever.
            if (!keepOff.empty() && roundabouts < mostRoundabouts && driver.Frames() % framesBetweenLooks == 0) {
                roundabout = WayRound(keepOff, goal);
            }
            return !roundabout.empty();
        });
        // Staging::WalkTo also returns true when a location begins to load. Checking here keeps
        // that from passing for an arrival.
        CheckPlan();
        if (done && done()) return true;
        // A fight may have led the player away from the goal. A new leg starts with fresh
        // patience, and this does not count as a detour.
        if (wasHeldUp) continue;
        if (!roundabout.empty()) {
            ++roundabouts;
            for (const Vector3& point : roundabout) {
                if (!Staging::WalkTo(driver, point, breakOff)) break;
            }
            continue;
        }
        // Without a way on the mesh no sidestep can help, so that ends the walk at once.
        if (arrived || ++detours > mostDetours || !DistanceTo(goal)) return arrived;
        // Caught on something that the navigation mesh does not know of.
        driver.Stick(StickFor(AngleAxis(sidestepAngle * detours, Axis::up) * (goal - Player().Position())),
                     sidestepTime);
    }
}

// Finds the trade zones where walking through would cost something that cannot be had again: the
// player holds enough for a trade, and Supplies knows no source for what it takes.
std::vector<Ref<InteractableAreaHelper>> Bot::ZonesToKeepOff(Vector3 goal) {
    std::vector<Ref<InteractableAreaHelper>> zones;
    for (const auto& house : Around<TraideHouse>()) {
        const auto& rate = house->Rate();
        if (Supplies::Held(rate.inResource) < rate.countInResource || Supplies::HasSource(rate.inResource)) continue;
        const Ref<InteractableAreaHelper> zone = ZoneOf(*house);
        // A zone that holds the goal is left out, or the walk could never end there.
        if (zone && !zone->IsPointInArea(goal)) zones.push_back(zone);
    }
    return zones;
}

// Gives points on an arc round the first zone that the path ahead touches, or none if the way is
// clear or neither side can be walked.
std::vector<Vector3> Bot::WayRound(const std::vector<Ref<InteractableAreaHelper>>& zones, Vector3 goal) {
    constexpr float lookAhead = 5;
    constexpr float step = 0.25f;
    // The zone notices the body, not only its middle.
    constexpr float clearance = 0.6f;
    // The radius of the arc round the middle of the zone.
    constexpr float berth = 2.4f;
    // Steps in a full circle; a quarter turn takes 2.
    constexpr int arcSteps = 8;
    const Vector3 here = Player().Position();
    // Tests eight points on a circle of the body's size, 45 degrees apart, and then the middle.
    const auto touches = [](const InteractableAreaHelper& zone, Vector3 point) {
        for (int turn = 0; turn < 8; ++turn) {
            if (zone.IsPointInArea(point + AngleAxis(45.0f * turn, Axis::up) * Vector3(0, 0, clearance))) return true;
        }
        return zone.IsPointInArea(point);
    };
    for (const auto& zone : zones) {
        // Skips zones more than 5 + 2.4 = 7.4 m away, and one the player already touches, where it
        // is too late to go round.
        if (!zone || Length(Flattened(zone->Position() - here)) > lookAhead + berth || touches(*zone, here)) continue;
        // Where the way ahead comes near it, and where it leaves it again.
        const std::vector<Vector3> corners = Navigation::PathCorners(here, goal);
        std::optional<Vector3> entry;
        std::optional<Vector3> exit;
        float walked = 0;
        // Follows the path in steps of 0.25 m. The entry has to lie within the first 5 m; the exit
        // is searched for up to 9.8 m, to leave room for crossing the zone.
        for (std::size_t i = 1; i < corners.size() && !exit && walked < lookAhead + 2 * berth; ++i) {
            const float length = Distance(corners[i - 1], corners[i]);
            for (float along = 0; along < length && !exit; along += step, walked += step) {
                const Vector3 point = corners[i - 1] + (corners[i] - corners[i - 1]) * (along / length);
                if (!entry && walked < lookAhead && touches(*zone, point)) entry = point;
                if (entry && !touches(*zone, point) && Length(Flattened(point - zone->Position())) > berth)
                    exit = point;
            }
        }
        if (!entry) continue;
        // Round it on the side that the mesh allows, in steps that keep clear of it.
        const Vector3 middle = Flattened(zone->Position()) + Vector3(0, here.y, 0);
        // Measured from the z axis towards x, which is why the points below take the sine for x
        // and the cosine for z.
        const auto angleOf = [&](Vector3 point) { return std::atan2(point.x - middle.x, point.z - middle.z); };
        const float from = angleOf(here);
        // remainder brings the turn into half a circle either way: from 170 to -170 degrees is
        // -340, which becomes 20. If the path does not leave the zone in the stretch searched, the
        // goal gives the direction.
        const float sweep = std::remainder(angleOf(exit.value_or(goal)) - from, 2 * pi);
        // The short side first, then the long one: after 20 degrees comes 20 - 360 = -340.
        for (const float direction : {sweep, sweep - std::copysign(2 * pi, sweep)}) {
            std::vector<Vector3> points;
            Vector3 last = here;
            const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(direction) / (2 * pi) * arcSteps)));
            for (int i = 1; i <= steps; ++i) {
                const float angle = from + direction * static_cast<float>(i) / static_cast<float>(steps);
                const auto point =
                    Navigation::Sample(middle + Vector3(std::sin(angle), 0, std::cos(angle)) * berth, 0.4f);
                // One point that is off the mesh, touches the zone or is cut off from the last one
                // rules out this side.
                if (!point || touches(*zone, *point) || Navigation::Raycast(last, *point)) break;
                points.push_back(last = *point);
            }
            // An arc that broke off is dropped, as it would end beside the zone with no way on.
            if (static_cast<int>(points.size()) == steps) return points;
        }
    }
    return {};
}

bool Bot::Enter(Ref<Component> zone) {
    // Leaving first makes the walk cross the edge of the zone even if the player already stands in
    // it.
    StepOut(zone);
    return WalkTo(zone->Position());
}

void Bot::StepOut(Ref<Component> zone) {
    constexpr float stepBack = 3.5f;
    const Vector3 middle = zone->Position();
    const auto isAway = [middle] { return Distance(Player().Position(), middle) > stepBack; };
    // Tries the side of the nearest spawn point first, then the other three at right angles. It
    // may end with the player still close, if none can be reached.
    for (float turn = 0; turn < 360 && !isAway(); turn += 90) {
        const Vector3 inwards = Normalized(Loader().GetClosestPlayerSpawnPoint(middle) - middle);
        // The spot is 4.5 m out while 3.5 m is enough, so the walk breaks off on the way to it.
        const auto spot = Navigation::Sample(middle + AngleAxis(turn, Axis::up) * inwards * (stepBack + 1), 1);
        if (spot && DistanceTo(*spot)) WalkTo(*spot, isAway);
    }
}

bool Bot::WaitUntil(const std::function<bool()>& condition, float seconds) {
    driver.HoldStick({});
    // Counts the steps made here, not the frames that React spends on a fight or a panel, so the
    // wait can last longer than `seconds`. A condition that already holds costs no frame.
    for (float waited = 0; waited < seconds && !condition(); waited += Driver::frameTime) {
        driver.Step();
        React();
    }
    return condition();
}

void Bot::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Bot::Press(std::string_view path, float patience) {
    Object& widget = Driver::FindObject(path);
    if (!WaitUntil([&] { return Interface::CanPress(widget); }, patience)) return false;
    driver.Tap(widget);
    return true;
}

bool Bot::Attempt(const Component& thing, const std::string& step, int mostTries) {
    // With mostTries 2, the first two calls for the same thing and step give true and the third
    // false. Refused calls count too.
    return ++attempts[thing.GetObject().Path() + " " + step] <= mostTries;
}

// Prefers the part named "Zone", so that a place with several areas gives the right one; otherwise
// the whole place is searched.
Ref<InteractableAreaHelper> Bot::ZoneOf(const Component& place) {
    const Object* named = place.GetObject().FindBelow("Zone");
    return (named ? *named : place.GetObject()).GetComponentInChildren<InteractableAreaHelper>();
}

// The length of the walk, or nothing if the path ends more than 2.5 m short of the goal. The slack
// lets solid things count as reachable, since the mesh ends in front of them.
std::optional<float> Bot::DistanceTo(Vector3 goal) {
    const std::vector<Vector3> corners = Navigation::PathCorners(Player().Position(), goal);
    if (corners.empty() || Length(Flattened(corners.back() - goal)) > nearEnough) return std::nullopt;
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

bool Bot::IsOnOpenTile(const Component& thing) {
    const auto* tile = thing.GetObject().GetComponentInParent<TileController>();
    // What stands on no tile at all counts as open.
    return !tile || tile->isOpenedLocation();
}

}  // namespace scrap
