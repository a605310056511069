/*
 * Plays animations and physics on the figure's prefab and checks the events, layer weights and
 * bone poses that come of them. A test typically sets a key on the driver, lets time run, and then
 * counts the events of the AnimCatcher or looks at a part of the body. The driver gets the attack
 * speed by pointer, so a change to the fixture's modifier acts on a figure that is already
 * swinging. The last test leaves the figure and asks BandData who counts as an enemy.
 */
#include "economy/modifiers/Modifier.h"
#include "engine/render/Quality.h"
#include "player/body/BandData.h"
#include "player/body/CharacterAnimationController.h"
#include "player/body/RagdollEnabler.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using enum AnimationKeys;

/// The shipped figure, bound to a root as a character's is.
class FigureTest : public EngineTest {
protected:
    FigureTest() {
        root = Spawn(R"({"name": "Root", "children": [{"prefab": "prefabs/characters/figure"}]})");
        driver = root->GetComponentInChildren<CharacterAnimationController>();
        driver->Initialization(*root, &attackSpeed);
    }

    Object& Part(const char* name) const { return *root->FindBelow(name); }

    int TimesRaised(Event<>& event, float seconds) {
        int count = 0;
        event.Subscribe(root.Get(), [&] { ++count; });
        Play(seconds);
        // Drops every subscriber of the event, not only the one above. The lambda refers to the
        // local count, so it must not be called after the return.
        event.Clear();
        return count;
    }

    Modifier attackSpeed{1, 3};
    Ref<Object> root;
    Ref<CharacterAnimationController> driver;
};

TEST_F(FigureTest, EveryKeyHasAStateAndEveryClipFitsTheSkeleton) {
    for (const AnimationKeys key : ValuesOf<AnimationKeys>()) {
        if (key == RunSpeed || key == SpeedModifier || key == AttackSpeedModifier) continue;
        driver->SetAnimation(key);
        Play(0.3f);
    }
    driver->SetAnimation(MelleeAttack);
    for (const std::string& name : Content::List("clips/figure")) {
        driver->ChangeAnimation(MelleeAttack, AnimationClip(name));
        Play(AnimationClip(name).Length());
    }
}

TEST_F(FigureTest, EachActionRaisesItsEventUntilTheNextOneBegins) {
    AnimCatcher& catcher = driver->AnimCatcher();
    // Neighbours in this list must raise different events. ClothCollect and MelleeAttack share
    // one, so they stand apart; side by side, the check for silence would listen to the very event
    // that the new action raises.
    const std::pair<AnimationKeys, Event<>*> actions[] = {{ClothCollect, &catcher.OnMelleeAttackEvent},
                                                          {RangeAttack, &catcher.OnRangeAttackEvent},
                                                          {TrashCollect, &catcher.OnItemsCollectEvent},
                                                          {MelleeAttack, &catcher.OnMelleeAttackEvent},
                                                          {WaterTrashCollect, &catcher.OnWaterItemsCollectEvent}};
    Event<>* previous = &catcher.OnWaterItemsCollectEvent;
    for (const auto& [key, event] : actions) {
        driver->SetAnimation(key);
        // The exchange yields the event of the action before and keeps the current one for the
        // next pass, so one line checks that the old action has fallen silent.
        EXPECT_EQ(TimesRaised(*std::exchange(previous, event), 2), 0) << NameOf(key);
        EXPECT_GT(TimesRaised(*event, 2), 0) << NameOf(key);
    }
}

TEST_F(FigureTest, SwingsFollowTheAttackSpeedWhileTheLegsRun) {
    driver->SetPlayerSpeed(1);
    driver->SetAnimation(MelleeAttack);
    const float threeSwings = 3 * AnimationClip("clips/figure/swing").Length();
    EXPECT_EQ(TimesRaised(driver->AnimCatcher().OnMelleeAttackEvent, threeSwings), 3);
    attackSpeed.SetValue(2);
    EXPECT_EQ(TimesRaised(driver->AnimCatcher().OnMelleeAttackEvent, threeSwings), 6);
    const float fiveStrides = 5 * AnimationClip("clips/figure/run").Length();
    // The attack speed is still 2, yet the strides keep their natural length: it must not reach
    // the legs.
    EXPECT_EQ(TimesRaised(driver->AnimCatcher().OnLeftFootInGroundEvent, fiveStrides), 5);
}

TEST_F(FigureTest, ALaterKeyTakesOverALayersWeight) {
    driver->SetAnimation(MelleeAttack);
    Play(0.2f);
    const float reached = driver->animator->LayerWeight(1);
    driver->SetAnimation(AnimationKeys::Run);
    Step(2);
    // Two steps after the change the weight has begun to fall from what the swing had reached,
    // without dropping to 0 at once.
    EXPECT_THAT(driver->animator->LayerWeight(1), testing::AllOf(testing::Gt(0.1f), testing::Lt(reached)));
    Play(0.5f);
    EXPECT_EQ(driver->animator->LayerWeight(1), 0);
}

TEST_F(FigureTest, TheModelFacesItsTargetAndOnlyTheSpineObeysTheLookRule) {
    driver->SetBodyLookTarget(Spawn(R"({"position": [2, 3, 0]})"));
    driver->SetAnimation(RangeAttack);
    Play(2);
    EXPECT_LT(AngleBetween(Part("Model").Forward(), Axis::right), 1);
    EXPECT_NEAR(DeltaAngle(0, Part("Spine").LocalEulerAngles().x), -45, 1);
    // Only the model below the root turns; the root keeps its own direction.
    EXPECT_EQ(root->Forward(), Axis::forward);

    driver->SetAnimation(TrashCollect);
    Step();
    EXPECT_LT(AngleBetween(Part("Model").Forward(), Axis::right), 1);
    EXPECT_EQ(Part("Spine").LocalRotation(), noRotation);

    driver->SetBodyLookTarget(nullptr);
    Play(2);
    EXPECT_LT(AngleBetween(Part("Model").Forward(), Axis::forward), 1);
}

TEST_F(FigureTest, TheRagdollFallsOverAndGetsUpWhole) {
    // The box is 1 high and centred at -0.5, so its top is at y = 0 and a head at about 0.3 means
    // a body lying on it.
    Spawn(R"({"layer": "Ground", "components": {"BoxCollider": {"size": [20, 1, 20], "center": [0, -0.5, 0]}}})");
    RagdollEnabler& ragdoll = *driver->GetComponent<RagdollEnabler>();
    const Vector3 shoulder = Part("ArmR").LocalPosition();
    driver->SetAnimation(MelleeAttack);
    Play(0.2f);

    ragdoll.EnableRagdoll();
    // A second call while he is down must not spoil the pose that DisableRagdoll goes back to.
    ragdoll.EnableRagdoll();
    EXPECT_EQ(TimesRaised(driver->AnimCatcher().OnMelleeAttackEvent, 3), 0);
    EXPECT_NEAR(Part("Head").Position().y, 0.3f, 0.25f);
    EXPECT_LT(Length(Part("Hips").Position()), 3);

    ragdoll.DisableRagdoll();
    Step();
    EXPECT_GT(Part("Head").Position().y, 0.9f);
    EXPECT_EQ(Part("ArmR").LocalPosition(), shoulder);
}

TEST_F(FigureTest, TheBlobShadowShowsOnlyAtTheLowestQuality) {
    EXPECT_FALSE(Part("Shadow").IsActive());
    for (const int level : {0, 1, 0}) {
        Quality::SetLevel(level);
        EXPECT_EQ(Part("Shadow").IsActive(), level == 0);
    }
    // One that comes when the level is already the lowest, as after a restart.
    const Ref<Object> late = Spawn(R"({"prefab": "prefabs/characters/figure"})");
    EXPECT_TRUE(late->FindBelow("Shadow")->IsActive());
    // The level is global and outlives this test, so it is raised again for tests that, like this
    // one, expect no shadow at first.
    Quality::SetLevel(Quality::highestLevel);
}

using BandDataTest = EngineTest;

TEST_F(BandDataTest, OnlyTheAskingBandsListCounts) {
    const auto& bands = dynamic_cast<BandData&>(
        Assets::Create(Json::Parse(R"({"type": "BandData", "bandEnemes": {"Player": ["Region_Beach"]}})")));
    EXPECT_TRUE(bands.IsEnemy(BandType::Player, BandType::Region_Beach));
    // Only Player has a list here, so the same question asked the other way round finds nothing
    // and the answer is no.
    EXPECT_FALSE(bands.IsEnemy(BandType::Region_Beach, BandType::Player));
    EXPECT_FALSE(bands.IsEnemy(BandType::Player, BandType::Neutral));
}

}  // namespace
}  // namespace scrap
