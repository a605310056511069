/*
 * Lets a script change and read the state of the running game: the player's resources and place,
 * the location and its open tiles. Each line takes its arguments from the words in order and hands
 * them to the inventory, the staging helpers or the scene controller.
 */
#include "economy/inventory/InventoryDataHolder.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Staging.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"

namespace scrap {
namespace {

InventoryDataHolder& Inventory() { return *Staging::Player().inventoryDataHolder; }

/// An object's path, or three numbers.
Vector3 Place(ScriptWords& words) {
    // Tried on a copy, so that the word is still there for whichever reading follows.
    const bool isPoint = ParseLoosely(ScriptWords(words).Word()).IsNumber();
    return isPoint ? words.Point3() : Driver::FindObject(words.Word()).Position();
}

void Give(Driver&, ScriptWords& words) {
    const auto type = words.Enum<ResourceType>();
    const int count = words.Int();
    // A negative count takes away: "give TYPE -5" removes 5.
    if (count < 0) {
        Inventory().RemoveResource(type, -count);
    } else {
        Inventory().AddResource(type, count);
    }
}

Json Has(ScriptWords& words) { return Inventory().GetResource(words.Enum<ResourceType>()); }

void Teleport(Driver& driver, ScriptWords& words) { Staging::Teleport(driver, Place(words)); }

void GoTo(Driver& driver, ScriptWords& words) {
    // When the walk falls short, the error tells where the player came to stand.
    if (Staging::WalkTo(driver, Place(words))) return;
    throw DataError("the player gets no further than " +
                    WriteValue(Staging::Player().Position(), WriteMode::Inspect).Dump());
}

void Load(Driver& driver, ScriptWords& words) { Staging::Load(driver, words.Enum<LocationKey>()); }

void Open(Driver& driver, ScriptWords& words) {
    // Peeking leaves a tile's key in place for the other branch.
    if (words.Peek() == "all") {
        words.Word();
        Staging::OpenAllTiles(driver);
    } else {
        Singleton::GetSingleton<SceneController>().OpenTile(words.Enum<TileKey>());
    }
}

const ScriptLines lines{
    {"give TYPE N", Give},   {"teleport PATH|X Y Z", Teleport}, {"goto PATH|X Y Z", GoTo},
    {"load LOCATION", Load}, {"open TILE|all", Open},           {.usage = "has TYPE", .look = Has},
};

}  // namespace
}  // namespace scrap
