/*
 * Checks how resources move between inventories and places: the paced booking, the models that fly
 * along, payments that can be cut short and the counters that show amounts. The fixture sets up
 * the services, a wallet at the origin and a place at x = 5. Book supplies a step that records
 * what arrives, so tests can compare the bookings with what has left the wallet. Flights and
 * counters are pooled, which is why several tests look at what remains after the end.
 */
#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/PacedPayment.h"
#include "economy/transfer/ResourceDropCounter.h"
#include "economy/trash/DropCounterStack.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Text.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using enum ResourceType;

class TransferTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the step already finds the services,
    // the wallet and the place.
    TransferTest() { Step(); }

    /// Books every step in `steps` and `paid`.
    TransferStep Book() {
        // The callback writes to the fixture's members, so steps from several transfers in one
        // test add up in the same two records.
        return {&place, [this](ResourceType type, int amount) {
                    steps.push_back(amount);
                    paid[type] += amount;
                }};
    }
    RoutineHandle Fly(Ref<Object> target) {
        return mover.MoveOneResourceAnimation(Brick, wallet.GetObject(), target, {}, {}, {0, 2, 0});
    }

    Object& services = Spawn(R"({"components": {"GlobalSaveData": {}, "MoveResourceController": {},
        "Singleton": {"initializationQueue": [".:GlobalSaveData", "@resources", ".:MoveResourceController"]}}})");
    // Taken from `services`, which therefore has to be declared first.
    MoveResourceController& mover = services.RequireComponent<MoveResourceController>();
    InventoryDataHolder& wallet =
        Spawn(R"({"components": {"InventoryDataHolder": {}}})").RequireComponent<InventoryDataHolder>();
    Object& place = Spawn(R"({"position": [5, 0, 0]})");
    std::vector<int> steps;
    ResourceTable paid;
};

TEST_F(TransferTest, ATransferSpeedsUpAndEndsAtTheFirstTypeThatRunsOut) {
    wallet.AddResource(Brick, 150);
    wallet.AddResource(Gold, 5);
    const RoutineHandle transfer = mover.MoveSomeResourceFromInventory({{Brick, 200}, {Gold, 5}}, wallet, Book());
    // The first unit is booked by the call itself, before time passes.
    EXPECT_EQ(steps, std::vector{1});
    Play(0.45f);
    EXPECT_THAT(steps, testing::ElementsAre(1, 1, 1, 1));
    Play(4);
    EXPECT_FALSE(transfer);
    // It speeds up by moving more at once: single units at first, up to five in a step later.
    EXPECT_EQ(std::ranges::max(steps), 5);
    EXPECT_EQ(paid, (ResourceTable{{Brick, 150}}));
    // Brick runs out at 150 of 200, and that ends the whole transfer. Gold is left alone although
    // the wallet could pay it in full.
    EXPECT_EQ(wallet.GetResource(Gold), 5);
}

TEST_F(TransferTest, AllThatIsGivenArrivesAndTheTickerRunsUntilStopped) {
    mover.MoveSomeResourceToInventory({{Gold, 30}, {Nail, 2}}, wallet);
    const RoutineHandle ticker = mover.MoveResourceInfinity(Apple, 3, Book());
    // Unlike the transfer from an inventory, the ticker books nothing at the start.
    EXPECT_THAT(steps, testing::IsEmpty());
    Play(3);
    ticker.Stop();
    const size_t ticks = steps.size();
    Play(1);
    // Compared with the count taken at the stop, so a tick that came later would show as an extra
    // entry.
    EXPECT_EQ(steps, std::vector(ticks, 3));
    EXPECT_GT(ticks, 25u);
    EXPECT_EQ(wallet.GetAllResource(), (ResourceTable{{Gold, 30}, {Nail, 2}}));
}

TEST_F(TransferTest, FlightsAreCappedByQualityAndGiveTheirPlaceBackHoweverTheyEnd) {
    Singleton::GetSingleton<GlobalSaveData>().data.qualitySettings.SetValue(0);
    Object& doomed = Object::Create("Doomed");
    const RoutineHandle stopped = Fly(place);
    Fly(doomed);
    mover.MoveManyResourceAnimation(Nail, 40, 0.1f, wallet.GetObject(), place, {}, {}, {});
    Play(0.3f);
    // 42 flights were asked for, two single ones and a batch of 40, but at this quality 15 are in
    // the air at most.
    EXPECT_EQ(mover.FlightCount(), 15);
    stopped.Stop();
    EXPECT_EQ(mover.FlightCount(), 14);
    // With the stopped flight above, this covers three kinds of end: by its handle, by the loss of
    // its target and by arrival, here at a target that has moved. Each must give back its place
    // and hide its model.
    doomed.Destroy();
    place.SetPosition({30, 0, 0});
    Play(2);
    EXPECT_EQ(mover.FlightCount(), 0);
    EXPECT_THAT(Renderer::AllEnabled(), testing::IsEmpty());
    // A new flight must still be possible. It is in the air when the test ends, so the teardown
    // has to cope with it.
    Fly(place);
}

TEST_F(TransferTest, AModelFliesAgainAtItsFullSize) {
    Fly(place);
    // The flying model is the one thing drawn here, so the first renderer belongs to it. The
    // reference is kept to see whether the same object flies again.
    const Ref<Object> model = Renderer::AllEnabled().front()->GetObject();
    const Vector3 size = model->LocalScale();
    Play(2);
    EXPECT_FALSE(model->IsActive());
    Fly(place);
    Play(0.1f);
    ASSERT_TRUE(model->IsActive());
    EXPECT_EQ(model->LocalScale(), size);
    // A tenth of a second in, the model has to be near the wallet at 0 and not still at x = 5,
    // where its first flight ended.
    EXPECT_LT(model->Position().x, 2);
}

TEST_F(TransferTest, APaymentTakesOnlyWhatIsMissingAndLosesNothingWhenCutShort) {
    // Rope costs 0 and so counts as paid without a single unit being taken.
    const ResourceTable cost{{Brick, 20}, {Nail, 3}, {Rope, 0}};
    for (ResourceType type : {Gold, Brick, Nail, Rope}) wallet.AddResource(type, 50);
    {
        PacedPayment destroyed;
        // `paid` is read as what has been paid so far and then grows through Book, so a later
        // payment can go on from it.
        destroyed.Start(wallet, cost, paid, place, Book());
        Play(0.2f);
    }
    Play(1);
    // Both kinds advance side by side, two units each. The second played after the payment was
    // destroyed has added nothing.
    EXPECT_EQ(paid, (ResourceTable{{Brick, 2}, {Nail, 2}}));
    EXPECT_FALSE(PacedPayment::IsPaid(cost, paid));

    PacedPayment payment;
    // 18 Brick and 1 Nail are still missing. Together with the first part that makes 20 and 3,
    // leaving 30 and 47 of the 50.
    payment.Start(wallet, cost, paid, place, Book());
    Play(3);
    EXPECT_TRUE(PacedPayment::IsPaid(cost, paid));
    EXPECT_EQ(wallet.GetAllResource(), (ResourceTable{{Gold, 50}, {Brick, 30}, {Nail, 47}, {Rope, 50}}));
}

TEST_F(TransferTest, APaymentRestartedByItsOwnFirstStepLeavesNoTransferBehind) {
    wallet.AddResource(Brick, 50);
    wallet.AddResource(Nail, 50);
    PacedPayment payment;
    // Calls Start on the payment whose step is just being booked, so the old transfers have to be
    // dropped while one of them is still running.
    const TransferStep restart(&place, [&] { payment.Start(wallet, {{Nail, 4}}, {}, place, Book()); });
    payment.Start(wallet, {{Brick, 10}, {Nail, 10}}, {}, place, restart);
    Play(3);
    // One Brick went with the first step. The other 9 Brick and the 10 Nail of the old cost are
    // not taken, only the 4 Nail of the new one.
    EXPECT_EQ(wallet.GetAllResource(), (ResourceTable{{Brick, 49}, {Nail, 46}}));
}

TEST_F(TransferTest, ACounterRisesCountsAndGoesBackToThePool) {
    const Ref<ResourceDropCounter> counter = Pool::Spawn<ResourceDropCounter>(Prefab("prefabs/resource-counter"), {});
    const Object& content = *counter->GetObject().Find("Content");
    counter->Setup(Brick, "x{0}", {4, 3, 0}, 1);
    // The content starts one unit below its position and then rises from 2 to 3.
    EXPECT_FLOAT_EQ(content.Position().y, 2);
    counter->AddValue(2);
    Play(0.6f);
    EXPECT_EQ(content.Position(), Vector3(4, 3, 0));
    // The counter stood at 1 after Setup, and 2 more make 3.
    EXPECT_EQ(content.GetComponentInChildren<Text>()->GetText(), "x3");
    counter->Hide();
    Play(0.7f);
    // The reference turns empty once the counter is back in the pool, so holders can tell that it
    // is no longer theirs.
    EXPECT_FALSE(counter);
}

TEST_F(TransferTest, ANewCounterTakesTheLowestFreePlaceOfTheStack) {
    DropCounterStack stack;
    const DropCounterStack::Look look{Prefab("prefabs/resource-counter"), {0, 2, 0}, 1, 1};
    const auto heightOf = [](ResourceType type) {
        for (const auto& counter : Scenes::FindComponents<ResourceDropCounter>()) {
            if (counter->visualizeResourseType == type) return counter->GetObject().Position().y;
        }
        // Marks a type without a counter, well away from the heights of the stack.
        return -1.0f;
    };
    stack.ShowDropCounter(Brick, look);
    stack.ShowDropCounter(Rope, look);
    Play(0.6f);
    // The lower one hides while the upper one is kept up, and the next one goes where the lower one was.
    stack.ShowDropCounter(Rope, look);
    Play(0.6f);
    stack.ShowDropCounter(Nail, look);
    // The places start at 2 and are one unit apart. Nail fills the gap below Rope instead of going
    // on top at 4.
    EXPECT_FLOAT_EQ(heightOf(Nail), 2);
    EXPECT_FLOAT_EQ(heightOf(Rope), 3);
}

TEST_F(TransferTest, EveryResourceHasAnIconAndASmallCentredModel) {
    // Runs over the enum itself, so a newly added type is checked without a change here.
    for (ResourceType type : ValuesOf<ResourceType>()) {
        SCOPED_TRACE(NameOf(type));
        const auto& data = Singleton::GetSingleton<ResourcesHelpData>().GetResourceData(type);
        const Model& model = data.resourceModelPrefab.InstantiateAs<MeshRenderer>().GetModel();
        EXPECT_TRUE(data.resourceSprite);
        // An off-centre model would fly beside its path, as it is moved by its origin.
        EXPECT_LT(Length(model.LocalBounds().Center()), 0.15f);
        EXPECT_LE(model.GetMesh()->TriangleCount(), 320);
    }
}

}  // namespace
}  // namespace scrap
