/*
 * Plays through one location by way of the driver: answers panels, checks that the stick moves the
 * player, visits places with full pockets and damages whoever can be fought. Settle is the common
 * gate: the other public steps call it before they act, so that no stick, teleport or hit comes
 * while a panel or a load holds the player. The kinds already visited are remembered for the life
 * of the Tour, over all the locations it is taken to.
 */
#include "Tour.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/DamagableMarkers.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Bot.h"
#include "playtest/monkey/Places.h"
#include "playtest/monkey/Watchdog.h"
#include "world/loading/SceneController.h"
#include "world/triggers/LocationLoadTrigger.h"

namespace scrap {

using namespace Staging;

namespace {

const std::set<std::string> answers{"Choice1", "Close", "CloseMap", "Collect", "Later"};
const std::set<std::string> offers{"Max", "Buy", "Take", "Use"};

// Searches everything under the parent, so a load trigger on a sibling counts too. A part without
// a parent leads nowhere.
bool LeadsAway(const Component& part) {
    const Object* place = part.GetObject().Parent();
    return place && place->GetComponentInChildren<LocationLoadTrigger>();
}

}  // namespace

void Tour::TapAny(const std::set<std::string>& names) {
    for (const Ref<Object>& thing : Watchdog::PressableThings()) {
        // One tap a call: the tap may change what can be pressed, so the list is taken anew next
        // time.
        if (names.contains(thing->Name())) return driver.Tap(*thing);
    }
}

void Tour::Settle() {
    // 120 rounds of half a second give a load or a chain of panels a minute of play.
    for (int round = 0; round < 120; ++round) {
        TapAny(answers);
        if (!Loader().IsLoading() && Player().HasControl() && !Watchdog::IsScreenCovered()) return;
        driver.Play(0.5f);
    }
    throw std::runtime_error("the player does not get control");
}

void Tour::Walk() {
    for (const Vector2& stick : {Vector2(0, -1), Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1)}) {
        Settle();
        const Vector3 before = Player().Position();
        driver.Stick(stick, 0.2f);
        // Height is left out, so that a drop to the ground does not pass for walking.
        if (Length(Flattened(Player().Position() - before)) > 0.1f) return;
    }
    throw std::runtime_error("the player cannot walk");
}

void Tour::Visit(Vector3 place) {
    constexpr int plenty = 500;
    Settle();
    InventoryDataHolder& inventory = *Player().inventoryDataHolder;
    for (const ResourceType type : ValuesOf<ResourceType>()) {
        // A stock of 249 gets 500 more, one of 250 is left as it is.
        if (inventory.GetResource(type) < plenty / 2) inventory.AddResource(type, plenty);
    }
    Teleport(driver, place);
    driver.Play(1);
    TapAny(offers);
    driver.Play(1.5f);
}

void Tour::UsePlaces() {
    const LocationKey location = Loader().curLocationKey;
    for (const auto& [kind, places] : PlacesByKind()) {
        const Ref<Component>& place = places.front();
        // The insert comes last: a kind passed over here as empty or leading away is not marked as
        // met and can still be visited in another location.
        if (place && !LeadsAway(*place) && kindsMet.insert(kind).second) Visit(place->Position());
    }
    Settle();
    // A visit can end in another location, and the caller counts on the one it started in.
    if (Loader().curLocationKey != location) Load(driver, location);
}

void Tour::DefeatEverybody() {
    for (const auto& marker : Bot::Around<CharacterInteractableObjectMarker>()) {
        Settle();
        // Checked only after Settle, which lets the game run on: the marker may be gone by then.
        if (!marker || IsPlayer(*marker) || !marker->IsCanInteractable()) continue;
        marker->damagable->Damage(Player().GetObject(), 1e6f);
        driver.Step();
    }
    driver.Play(10);
    Settle();
}

}  // namespace scrap
