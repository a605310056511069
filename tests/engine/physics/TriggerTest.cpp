/*
 * Checks which enter and exit reports triggers give, to whom, in what order and how often. A
 * ContactLog on an object turns its reports into strings, and the fixture sets up a zone with a
 * log and a visitor that starts inside it. Tests move or switch objects, step the engine, and take
 * the log. Taking empties it, so each check sees what is new since the last one.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+Name" for an enter and "-Name" for an exit.
class ContactLog : public Component, public ITriggerListener {
public:
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // The line is written before the handler runs, so it stays in the log even if the handler
        // throws or switches something off.
        lines.push_back("+" + other.GetObject().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.GetObject().Name()); }

    std::vector<std::string> lines;
};

class TriggerTest : public EngineTest {
protected:
    static Object& Ball(const std::string& name, Vector3 position) {
        Object& ball = Spawn(R"({"components": {"SphereCollider": {}}})");
        ball.SetName(name);
        ball.SetPosition(position);
        return ball;
    }

    std::vector<std::string> NextReports() {
        Step();
        return log.Take();
    }

    // The zone reaches 2 units from the origin along each axis and the balls have a radius of 0.5.
    // The zone and these points are declared ahead of log and visitor, whose initialisers use
    // them.
    const Vector3 inside{1, 0, 0};
    const Vector3 outside{20, 0, 0};
    Object& zone = Spawn(R"({"name": "Zone", "components": {"BoxCollider": {"size": [4, 4, 4], "trigger": true}}})");
    ContactLog& log = zone.AddComponent<ContactLog>();
    Object& visitor = Ball("Visitor", inside);
};

TEST_F(TriggerTest, BothSidesHearOfEnterAndExitOnceWithoutAnyBody) {
    auto& visitorLog = visitor.AddComponent<ContactLog>();
    Ball("Wall", inside);
    // The corner at (2, 2) is about 0.57 away, more than the radius. The bounding boxes do
    // overlap, so a test of bounds alone would report it.
    Ball("AtTheCorner", {2.4f, 0, 2.4f});
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor", "+Wall"));
    zone.SetPosition({0, 0.1f, 0});
    visitor.SetPosition(inside * 2.0f);
    // Both have moved but still touch, so there is nothing new to report.
    EXPECT_THAT(NextReports(), IsEmpty());
    // The zone's side is now at x 1.2. The visitor begins at 1.5 and is out, while Wall begins at
    // 0.5 and stays in.
    zone.SetPosition({-0.8f, 0, 0});
    EXPECT_THAT(NextReports(), ElementsAre("-Visitor"));
    EXPECT_THAT(visitorLog.Take(), ElementsAre("+Zone", "-Zone"));
}

TEST_F(TriggerTest, ABodyHearsOfEachOfItsCollidersPairsAlsoWithOtherTriggers) {
    Object& area = Spawn(R"({"position": [0, 0, 2], "components": {"RigidBody": {"kinematic": true}}, "children": [
        {"components": {"SphereCollider": {"trigger": true}}}, {"components": {"BoxCollider": {"trigger": true}}}]})");
    auto& areaLog = area.AddComponent<ContactLog>();
    Step();
    // The log is on the body and the colliders are on its two children, so the body hears of the
    // zone once for each child.
    EXPECT_THAT(areaLog.Take(), ElementsAre("+Zone", "+Zone"));
    area.SetPosition(outside);
    Step();
    EXPECT_THAT(areaLog.Take(), ElementsAre("-Zone", "-Zone"));
}

TEST_F(TriggerTest, ListenersAndBodiesThatComeLaterHearToo) {
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor"));
    auto& visitorLog = visitor.AddComponent<ContactLog>();
    visitor.SetPosition(outside);
    EXPECT_THAT(NextReports(), ElementsAre("-Visitor"));
    // The log was added after the enter, so it hears just the exit.
    EXPECT_THAT(visitorLog.Take(), ElementsAre("-Zone"));

    Object& body = Spawn(R"({"components": {"RigidBody": {"kinematic": true}}})");
    auto& bodyLog = body.AddComponent<ContactLog>();
    // The visitor has no body of its own. As a child it counts as part of this one, so the log on
    // the parent hears of its contacts.
    visitor.SetParent(&body);
    visitor.SetPosition(inside);
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor"));
    EXPECT_THAT(bodyLog.Take(), ElementsAre("+Zone"));
}

TEST_F(TriggerTest, SwitchingOffIsSilentAndSwitchingOnReportsAnewAtEveryPhaseOfTheFixedStep) {
    Collider& collider = visitor.RequireComponent<Collider>();
    const std::function<void(bool)> switches[] = {[&](bool on) { zone.SetActive(on); },
                                                  [&](bool on) { visitor.SetActive(on); },
                                                  [&](bool on) { collider.SetEnabled(on); }};
    // Takes the first enter out of the log, so that each round below starts with an empty one.
    NextReports();
    for (const auto& setOn : switches) {
        for (int round = 0; round < 12; ++round) {
            setOn(false);
            // Odd rounds let a short frame pass while switched off, even ones switch off and on
            // within the same frame. The steps of 3 ms move the switch to different moments of the
            // fixed step.
            for (int frame = 0; frame < round % 2; ++frame) engine->Step(0.003f);
            setOn(true);
            engine->Step(0.003f);
            // Exactly one new enter, and no exit for the time spent switched off.
            EXPECT_THAT(log.Take(), ElementsAre("+Visitor"));
        }
    }
    visitor.Destroy();
    Step(2);
    // Destroying the visitor inside the zone gives no exit either.
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(TriggerTest, OnlyASurvivingZoneIsOwedTheExitOfATeleportedVisitor) {
    NextReports();
    visitor.SetActive(false);
    visitor.SetPosition(outside);
    EXPECT_THAT(NextReports(), IsEmpty());
    visitor.SetActive(true);
    // The zone stayed on throughout and had reported the enter, so it gets the matching exit once
    // the visitor is back on elsewhere.
    EXPECT_THAT(NextReports(), ElementsAre("-Visitor"));

    visitor.SetPosition(inside);
    NextReports();
    zone.SetActive(false);
    visitor.SetPosition(outside);
    zone.SetActive(true);
    // This time the zone itself was switched off, which dropped its contacts, so there is no exit
    // left to report.
    EXPECT_THAT(NextReports(), IsEmpty());
}

TEST_F(TriggerTest, WhatIsSwitchedOffIsInNoQueryAndReportsAnewWhereverItComesBackOn) {
    auto& visitorLog = visitor.AddComponent<ContactLog>();
    Ball("Bystander", outside);
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor"));
    visitorLog.Take();
    const auto zonesAt = [](Vector3 point) { return Physics::OverlapSphere(point, 0.1f).size(); };
    // Covers coming back within the same frame, after one frame and after three. In the middle
    // round the zone comes back at the bystander, in the last at the origin again.
    for (const int framesOff : {0, 1, 3}) {
        zone.SetActive(false);
        EXPECT_EQ(zonesAt({-1.5f, 0, 0}), 0u);
        // The ray ends at x -1, short of the visitor, so the zone, whose side was at -2, is all
        // that it could have hit.
        EXPECT_FALSE(Physics::Raycast({{-10, 0, 0}, Axis::right}, 9));
        Step(framesOff);
        EXPECT_THAT(log.Take(), IsEmpty());
        const bool moved = framesOff == 1;
        zone.SetPosition(moved ? outside : Vector3(0));
        zone.SetActive(true);
        // There is no exit for the place that was left while off, just an enter for what is there
        // now.
        EXPECT_THAT(NextReports(), ElementsAre(moved ? "+Bystander" : "+Visitor")) << framesOff;
        EXPECT_EQ(visitorLog.Take().size(), moved ? 0u : 1u) << framesOff;
    }
}

TEST_F(TriggerTest, FollowsWorldScaleAndTouchesNothingAtZero) {
    Object& holder = Object::Create("Holder");
    zone.SetParent(&holder);
    visitor.SetPosition(Vector3(0));
    NextReports();
    holder.SetLocalScale(0);
    // At scale zero the zone shrinks to a point in the middle of the visitor, and still that
    // counts as touching nothing.
    EXPECT_THAT(NextReports(), ElementsAre("-Visitor"));
    EXPECT_EQ(zone.RequireComponent<Collider>().ClosestPoint(outside), Vector3(0));
    visitor.SetPosition(outside);
    // A negative scale mirrors the box but must not turn its size negative: half of 4 times 10
    // reaches the visitor at x 20.
    holder.SetLocalScale({-10, 1, 1});
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor"));
}

TEST_F(TriggerTest, PointTestsWorkWhileInactive) {
    zone.SetActive(false);
    zone.SetEulerAngles({0, 45, 0});
    const Collider& collider = zone.RequireComponent<Collider>();
    // Turned by 45 degrees, the box has its tip at sqrt(8), about 2.83, so this point is inside
    // and comes back unchanged. Without the turn the box would end at 2.
    const Vector3 nearTheTip{2.7f, 0.3f, 0.01f};
    EXPECT_EQ(collider.ClosestPoint(nearTheTip), nearTheTip);
    EXPECT_NEAR(collider.ClosestPoint(outside).x, std::sqrt(8.0f), 1e-4f);
    EXPECT_NEAR(collider.WorldBounds().max.z, std::sqrt(8.0f), 1e-4f);
}

TEST_F(TriggerTest, LayersThatIgnoreEachOtherReportNothing) {
    zone.SetLayer(Layer::Named("Zone"));
    visitor.SetLayer(Layer::Named("Ground"));
    EXPECT_THAT(NextReports(), IsEmpty());
    visitor.SetLayer(Layer::Named("Character"));
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor"));
}

TEST_F(TriggerTest, AThrowingHandlerEndsOnlyItself) {
    Ball("Second", inside);
    log.onEnter = [](Collider&) { throw std::runtime_error("no"); };
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor", "+Second"));
    // Two errors for two enters: the first throw did not keep the second report from arriving.
    EXPECT_EQ(Errors::Take().size(), 2u);
}

TEST_F(TriggerTest, NobodyHearsOfASideThatAHandlerSwitchedOff) {
    auto& visitorLog = visitor.AddComponent<ContactLog>();
    log.onEnter = [this](Collider&) { zone.SetActive(false); };
    EXPECT_THAT(NextReports(), ElementsAre("+Visitor"));
    // The zone's handler ran first and switched the zone off, so the visitor's side of the same
    // contact is dropped.
    EXPECT_THAT(visitorLog.Take(), IsEmpty());
}

TEST_F(TriggerTest, AFastProjectileMeetsWhatItPassedNearestFirstAndNothingOnceItIsSpent) {
    const Prefab bullet = Prefab::FromJson(
        Json::Parse(R"({"components": {"SphereCollider": {"radius": 0.1, "trigger": true, "swept": true}}})"));
    // Far is created before Near, so the expected order can come just from the distance along the
    // path.
    Ball("Far", {20, 0, 6});
    Ball("Near", {20, 0, 3});

    Object& passing = Pool::Spawn(bullet, outside);
    auto& passingLog = passing.AddComponent<ContactLog>();
    passing.SetPosition({20, 0, 10});
    Step(2);
    // One move carries the bullet past both balls to z 10, where it touches neither. The swept
    // collider must still report them, enters first and then the exits.
    EXPECT_THAT(passingLog.Take(), ElementsAre("+Near", "+Far", "-Near", "-Far"));

    Object& hitting = Pool::Spawn(bullet, outside);
    std::vector<std::string> hit;
    hitting.AddComponent<ContactLog>().onEnter = [&](Collider& other) {
        hit.push_back(other.GetObject().Name());
        // Despawning in the handler spends the bullet at Near, so Far goes unreported although the
        // bullet was moved right to it.
        Pool::Despawn(hitting);
    };
    hitting.SetPosition({20, 0, 6});
    Step(2);
    EXPECT_THAT(hit, ElementsAre("Near"));
}

}  // namespace
}  // namespace scrap
