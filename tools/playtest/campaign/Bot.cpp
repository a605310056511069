#include "playtest/campaign/Bot.h"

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
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"

namespace scrap {

using namespace Staging;

namespace {

constexpr int framesBetweenLooks = 12;
constexpr float threatRadius = 4;
constexpr float strikingDistance = 1.6f;
constexpr float longestFruitlessFight = 20;
constexpr float longestWithoutControl = 90;
constexpr int mostDetours = 3;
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
    if (!watchedPlayer) {
        watchedPlayer = Player();
        Player().OnDeath.Subscribe(&Player(), [this] { deaths += std::exchange(hasDied, true) ? 0 : 1; });
        UIController::Instance->OnAttackRegion.Subscribe(&Player(), [this] { isCalledAway = true; });
        UIController::Instance->OnAttackRegionWin.Subscribe(&Player(), [this] { Note("defences_won"); });
        UIController::Instance->OnAttackRegionLose.Subscribe(&Player(), [this] { Note("defences_lost"); });
        answers = Scenes::FindComponents<Button>();
        std::erase_if(answers, [](const Ref<Button>& button) { return !IsAnswer(*button); });
    }
    const auto isReady = [this] {
        AnswerPanels();
        return !Loader().IsLoading() && Player().HasControl();
    };
    if (!driver.PlayUntil(isReady, longestWithoutControl)) throw std::runtime_error("the player does not get control");
    location = Loader().curLocationKey;
    hasDied = false;
    isCalledAway = false;
    isFighting = false;
}

void Bot::CheckPlan() {
    if (hasDied || isCalledAway || Loader().IsLoading() || Loader().curLocationKey != location) throw ChangeOfPlan();
}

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
        if (!Contains(unbeatable, marker) && DistanceTo(marker->Position()).value_or(infinity) < 2 * threatRadius) {
            threats.emplace_back(marker);
        }
    }
    SortBy(threats, [](const auto& threat) { return SqrDistance(threat->Position(), Player().Position()); });
    return threats.empty() ? nullptr : threats.front();
}

void Bot::Fight(Ref<CharacterInteractableObjectMarker> enemy) {
    const bool wasFighting = std::exchange(isFighting, true);
    const auto isOver = [&] { return !enemy || !enemy->IsCanInteractable(); };
    const auto isInReach = [&] {
        return isOver() || Distance(enemy->Position(), Player().Position()) < strikingDistance;
    };
    float lowestHp = infinity;
    double lastHit = driver.GameSeconds();
    while (!isOver()) {
        if (enemy->damagable->CurHPCount < lowestHp) {
            lowestHp = enemy->damagable->CurHPCount;
            lastHit = driver.GameSeconds();
        } else if (driver.GameSeconds() - lastHit > longestFruitlessFight) {
            unbeatable.push_back(enemy);
            break;
        }
        const Vector3 seenAt = enemy->Position();
        if (!isInReach()) WalkTo(seenAt, [&] { return isInReach() || Distance(enemy->Position(), seenAt) > 1; });
        Wait(Driver::frameTime);
    }
    isFighting = wasFighting;
}

bool Bot::WalkTo(Vector3 goal, const std::function<bool()>& done) {
    for (int detours = 0;;) {
        bool wasHeldUp = false;
        const bool arrived = Staging::WalkTo(driver, goal, [&] { return (wasHeldUp = React()) || (done && done()); });
        CheckPlan();
        if (done && done()) return true;
        if (wasHeldUp) continue;
        if (arrived || ++detours > mostDetours || !DistanceTo(goal)) return arrived;
        // Caught on something that the navigation mesh does not know of.
        driver.Stick(StickFor(AngleAxis(sidestepAngle * detours, Axis::up) * (goal - Player().Position())),
                     sidestepTime);
    }
}

bool Bot::Enter(Ref<Component> zone) {
    constexpr float stepBack = 3.5f;
    const Vector3 middle = zone->Position();
    const auto isAway = [middle] { return Distance(Player().Position(), middle) > stepBack; };
    for (float turn = 0; turn < 360 && !isAway(); turn += 90) {
        const Vector3 inwards = Normalized(Loader().GetClosestPlayerSpawnPoint(middle) - middle);
        const auto spot = Navigation::Sample(middle + AngleAxis(turn, Axis::up) * inwards * (stepBack + 1), 1);
        if (spot && DistanceTo(*spot)) WalkTo(*spot, isAway);
    }
    return WalkTo(middle);
}

bool Bot::WaitUntil(const std::function<bool()>& condition, float seconds) {
    driver.HoldStick({});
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
    return ++attempts[thing.GetObject().Path() + " " + step] <= mostTries;
}

Ref<InteractableAreaHelper> Bot::ZoneOf(const Component& place) {
    const Object* named = place.GetObject().FindBelow("Zone");
    return (named ? *named : place.GetObject()).GetComponentInChildren<InteractableAreaHelper>();
}

std::optional<float> Bot::DistanceTo(Vector3 goal) {
    const std::vector<Vector3> corners = Navigation::PathCorners(Player().Position(), goal);
    if (corners.empty() || Length(Flattened(corners.back() - goal)) > nearEnough) return std::nullopt;
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

bool Bot::IsOnOpenTile(const Component& thing) {
    const auto* tile = thing.GetObject().GetComponentInParent<TileController>();
    return !tile || tile->isOpenedLocation();
}

}  // namespace scrap
