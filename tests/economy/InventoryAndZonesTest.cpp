/*
 * Checks how resources are kept and how zones notice visitors. The inventory tests write to the
 * store, change a holder and read the result through a second holder with the same identifier. The
 * zone tests move a small sphere through two overlapping boxes and compare the order of the
 * notifications, which the zone's events append to a shared list.
 */
#include "economy/catalogue/SavedResourceData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/CompositeInteractableArea.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/serial/Record.h"
#include "engine/store/Store.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

using enum ResourceType;

class InventoryTest : public EngineTest {
protected:
    static InventoryDataHolder& NewPlayerInventory() {
        return Spawn(R"({"components": {"InventoryDataHolder": {"isPlayer": true, "maxItemsInInventory": 10,
            "inventoryData": {"type": "InventoryData", "uniqueIdentificator": "P"}}}})")
            .RequireComponent<InventoryDataHolder>();
    }
};

TEST_F(InventoryTest, SavesEveryChangeAndKeepsTypesThatItDoesNotKnow) {
    // The key joins the identifier "P" and the data type. Type 30 is Brick, while 777 has no name
    // in the enum and must still survive the saving.
    Store::SetString("P_InventoryData", R"({"savedResources":[{"type":30,"count":5},{"type":777,"count":2}]})");
    auto& inventory = NewPlayerInventory();
    EXPECT_EQ(inventory.GetAllResource().Count(), 50);
    std::vector<int> amounts;
    inventory.OnResourceRemove.Subscribe(&inventory, [&](ResourceType, int amount) { amounts.push_back(amount); });

    // 5 less 7 gives the -2 that is reported. The second removal finds nothing left and reports
    // nothing.
    inventory.RemoveResource(Brick, 7);
    inventory.RemoveResource(Brick, 1);
    EXPECT_THAT(amounts, ElementsAre(-2));
    // Even an amount of 0 is not "had" once the type has run out.
    EXPECT_FALSE(inventory.HasResource(Brick, 0));
    EXPECT_FALSE(inventory.IsInventoryFull());

    inventory.AddResource(Nail, std::numeric_limits<int>::max());
    // The sum would not fit into an int, so the count has to stay at the maximum instead of
    // wrapping round.
    inventory.AddResource(Nail, 5);
    // Nothing was saved explicitly, so what this holder reads was stored by the changes
    // themselves.
    auto& reloaded = NewPlayerInventory();
    EXPECT_EQ(reloaded.GetResource(Nail), std::numeric_limits<int>::max());
    EXPECT_EQ(reloaded.GetResource(ResourceType{777}), 2);
    EXPECT_TRUE(reloaded.IsInventoryFull());
}

TEST_F(InventoryTest, InAStoredListTheLastEntryOfATypeWins) {
    const std::string text =
        R"({"savedData":[{"resourceType":30,"resourceCount":5},{"resourceType":30,"resourceCount":7}]})";
    SavedResourceData list;
    Record::Overwrite(text, list);
    // Both entries survive a round trip. It is the lookup that lets 7 win over 5, while
    // GetAllResources refuses the duplicate by throwing.
    EXPECT_EQ(Record::Write(list), text);
    EXPECT_EQ(list.GetResource(), (ResourceTable{{Brick, 7}}));
    EXPECT_ANY_THROW(list.GetAllResources());
}

class ZonesTest : public EngineTest {
protected:
    /// A zone of two boxes that overlap round x = 1.
    template <class Zone>
    Zone& NewZone(const std::string& type) {
        // With a size of 3 the boxes span -1.5 to 1.5 and 0.5 to 3.5, so a visitor at -1 is in the
        // first, at 1 in both and at 3 in the second.
        auto& zone = Spawn(R"({"components": {"RigidBody": {}, ")" + type + R"(": {}, "BoxCollider": {"size": 3},
            "BoxCollider#2": {"size": 3, "center": [2, 0, 0]}}})")
                         .template RequireComponent<Zone>();
        zone.OnObjectAdd.Subscribe(&zone, [this] { notes.push_back("add"); });
        zone.OnObjectRemove.Subscribe(&zone, [this] { notes.push_back("remove"); });
        return zone;
    }

    void WalkTo(float x) {
        visitor.SetPosition({x, 0, 0});
        // Setting the position reports nothing by itself; the steps let the physics find the new
        // contacts.
        Step(2);
    }

    Object& visitor = Spawn(R"({"position": [-9, 0, 0],
        "components": {"SphereCollider": {"radius": 0.1}, "CartInteractableObjectMarker": {}}})");
    std::vector<std::string> notes;
};

TEST_F(ZonesTest, APlainZoneReportsEveryPairAndReplaysNothing) {
    auto& zone = NewZone<InteractableAreaHelper>("InteractableAreaHelper");
    zone.isWork = false;
    WalkTo(-1);
    zone.isWork = true;
    WalkTo(1);
    WalkTo(9);
    // The first box was entered while the zone was off, and that is not made up for later. The
    // second box gives the one "add", but leaving counts for both boxes.
    EXPECT_THAT(notes, ElementsAre("add", "remove", "remove"));

    zone.GetObject().SetActive(false);
    // The query also works on an inactive zone. The boxes end at 3.5, and the expectations leave a
    // small tolerance beyond: 3.55 is inside, 3.7 is not.
    EXPECT_TRUE(zone.IsPointInArea(Vector3(3.55f, 0, 0)));
    EXPECT_FALSE(zone.IsPointInArea(Vector3(3.7f, 0, 0)));
}

TEST_F(ZonesTest, ACompositeAreaReportsOnceEvenAfterARepeatedEnter) {
    NewZone<CompositeInteractableArea>("CompositeInteractableArea");
    WalkTo(-1);
    // Switching the visitor off and on inside the area makes it enter again without having walked
    // out.
    visitor.SetActive(false);
    Step();
    visitor.SetActive(true);
    WalkTo(1);
    WalkTo(3);
    EXPECT_THAT(notes, ElementsAre("add"));
    WalkTo(9);
    EXPECT_THAT(notes, ElementsAre("add", "remove"));
}

}  // namespace
}  // namespace scrap
