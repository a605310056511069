/*
 * Counts frames and every so often checks two things: whether the player can play, and whether an
 * inventory or a stored record holds less than zero. The time he is kept from playing adds up in
 * `heldUp` and `helpless`, which `CheckHindrance` compares with their limits. Time is measured by
 * calls of `Watch`, so a skipped or doubled call falsifies it. Findings go to `Errors`.
 */
#include "playtest/monkey/Watchdog.h"

#include <fmt/core.h>

#include "economy/inventory/InventoryDataHolder.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "engine/ui/ColliderButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Stick.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Staging.h"

namespace scrap {

using Staging::Player;

namespace {

constexpr int framesBetweenLooks = 15;
constexpr int framesBetweenCounts = 300;
constexpr float longestHelpless = 15;
/// Random taps close any panel within this time.
constexpr float longestHeldUp = 240;

/// Coordinates are the only stored numbers that may be below zero.
bool HoldsNegativeAmount(const Json& value) {
    // Descends through arrays and objects, but skips an object with an `x` together with all it
    // holds. So {"wood": -3} counts, while {"x": -3, "y": 1} does not, and neither does -0.5,
    // since only integers are tested.
    if (value.IsArray()) return std::ranges::any_of(value.AsArray(), HoldsNegativeAmount);
    if (!value.IsObject()) return value.IsInteger() && value.AsInt64() < 0;
    return !value.Find("x") &&
           std::ranges::any_of(value.AsObject(), [](const auto& member) { return HoldsNegativeAmount(member.second); });
}

bool IsPlayerOnScreen() {
    const Vector2 point = Camera::Main()->WorldToScreenPoint(Player().Position() + Axis::up);
    // Clamping moves only a point that lies outside, so equality means that it is on the screen,
    // edges included.
    return point == glm::clamp(point, Vector2(0), Vector2(Screen::Size()));
}

}  // namespace

void Watchdog::Watch() {
    // The reference is empty before the first player and after the watched one is destroyed, so
    // each new player gets a subscription of his own.
    if (!watchedPlayer) WatchNewRun();
    ++frames;
    if (frames % framesBetweenLooks == 0) CheckHindrance();
    if (frames % framesBetweenCounts == 0) CheckAmounts();
}

void Watchdog::WatchNewRun() {
    watchedPlayer = Player();
    // A new player must not inherit the waiting time of the one before.
    heldUp = helpless = 0;
    // An entry that falls below zero goes at once, so only the event shows it.
    Player().inventoryDataHolder->OnResourceRemove.Subscribe(&Player(), [](ResourceType type, int left) {
        if (left < 0) Errors::Report(fmt::format("The player is left with {} {}", left, NameOf(type)));
    });
}

std::vector<Ref<Object>> Watchdog::PressableThings() {
    std::vector<Ref<Object>> things;
    for (const Ref<Control>& control : Scenes::FindComponents<Control>(Search::ActiveOnly)) {
        if (!control.As<Stick>()) things.emplace_back(control->GetObject());
    }
    for (const Ref<ColliderButton>& button : Scenes::FindComponents<ColliderButton>(Search::ActiveOnly)) {
        things.emplace_back(button->GetObject());
    }
    std::erase_if(things, [](const Ref<Object>& thing) { return !Interface::CanPress(*thing); });
    return things;
}

bool Watchdog::IsScreenCovered() {
    const auto reachesStick = [](float height) {
        const Object* reached = Interface::ObjectAt(Vector2(Screen::Size()) * Vector2(0.5f, height));
        return reached && reached->GetComponent<Stick>();
    };
    // One free spot at any of the three heights is enough for the screen to count as open. With no
    // stick on it at all, it counts as covered.
    return !reachesStick(0.1f) && !reachesStick(0.3f) && !reachesStick(0.8f);
}

std::string Watchdog::Hindrance() {
    // The first reason that fits wins. The words have to fit into the sentence that
    // `CheckHindrance` reports.
    if (!Player().HasControl()) return "without control";
    if (!Driver::FindObject("Player/Model").IsActive()) return "invisible";
    if (!IsPlayerOnScreen()) return "off the screen";
    if (Time::Scale() == 0) return "paused";
    return IsScreenCovered() ? "behind a covered screen" : "";
}

void Watchdog::CheckHindrance() {
    constexpr float period = framesBetweenLooks * Driver::frameTime;
    const std::string hindrance = Hindrance();
    if (hindrance.empty()) {
        heldUp = helpless = 0;
        return;
    }
    const bool isPanelWaiting = IsScreenCovered() && !PressableThings().empty();
    heldUp += period;
    // A waiting panel sets `helpless` back but not `heldUp`. After 100 s behind a panel and 15 s
    // with nothing to press, the shorter limit is reached and the report says 115 s.
    helpless = isPanelWaiting ? 0 : helpless + period;
    if (helpless < longestHelpless && heldUp < longestHeldUp) return;
    Errors::Report(fmt::format("The player has been {} for {:.0f} s", hindrance, heldUp));
    // Starts over, so a hindrance that lasts is reported again only after a full limit, not at
    // each look.
    heldUp = helpless = 0;
}

void Watchdog::CheckAmounts() {
    for (const auto& inventory : Scenes::FindComponents<InventoryDataHolder>()) {
        for (const auto& [type, amount] : inventory->GetAllResource()) {
            if (amount < 0)
                Errors::Report(fmt::format("{} holds {} {}", inventory->GetObject().Path(), amount, NameOf(type)));
        }
    }
    for (const std::string& key : Store::Keys()) {
        const std::string text = *Store::Peek(key);
        // Without a minus sign there can be no negative number, which spares the text the parsing.
        if (text.find('-') != std::string::npos && HoldsNegativeAmount(ParseLoosely(text))) {
            Errors::Report(fmt::format("The record {} holds a negative amount: {}", key, text));
        }
    }
}

}  // namespace scrap
