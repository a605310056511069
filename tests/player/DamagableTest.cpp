/*
 * Checks hit points together with what a hit shows: events, flash, health bar and floating number.
 * The fixture builds a victim with a bar below it and turns each event into a word in one list, so
 * that their order can be compared. A test must call Initialization before it deals damage, and
 * calling it again brings a dead victim back.
 */
#include "economy/modifiers/Modifier.h"
#include "engine/core/Format.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "player/health/Damagable.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

class HitPoints : public EngineTest {
protected:
    HitPoints() {
        health.OnDamage.Subscribe(&health, [this](float dealt) { events.push_back(fmt::format("damage {}", dealt)); });
        // Damage to a corpse raises the death event again; WasAlreadyDead tells the two apart.
        health.OnDeath.Subscribe(&health, [this] { events.push_back(health.WasAlreadyDead() ? "again" : "death"); });
        health.OnDeathWithOwner.Subscribe(&health, [this](Ref<Object> by) { events.push_back("by " + by->Name()); });
        health.OnDamageOwner.Subscribe(&health, [this] { events.push_back("owner"); });
    }

    Object& victim = Spawn(R"({"components": {"Damagable": {"flickMaterial": "@hit-flash"}, "MeshRenderer": {}},
                               "children": [{"prefab": "prefabs/player/hp-bar"}]})");
    // Declared after victim, because members are initialised in this order and this one is looked
    // up on it.
    Damagable& health = victim.RequireComponent<Damagable>();
    Object& attacker = Object::Create("Thug");
    std::vector<std::string> events;
};

TEST_F(HitPoints, HitsAreLimitedAndACorpseDiesAgain) {
    health.Initialization(health, BandType::AllEnemy, 15, 15, 10);
    health.IsGoodMode = true;
    EXPECT_FALSE(health.Damage(attacker, 50));
    health.DisableGodMode();
    EXPECT_FALSE(health.Damage(50));
    EXPECT_TRUE(health.Damage(attacker, 8));
    EXPECT_TRUE(health.Damage(8));
    // The limit of 10 cuts the 50, and the 8 is cut to the 5 that remain. The third hit names no
    // attacker, yet the death still goes to the last known one; the "owner" event comes only for a
    // hit with an attacker.
    EXPECT_THAT(events,
                ElementsAre("damage 10", "damage 5", "death", "by Thug", "owner", "damage 0", "again", "by Thug"));
}

TEST_F(HitPoints, TheMaximumFollowsItsModifierAndOnlyRegenerationMovesTheCount) {
    Modifier extra(30, 200);
    // The maximum is 100 + 30 = 130, but the count starts at the given 100 and waits for
    // regeneration.
    health.Initialization(health, BandType::Player, 100, 100, infinity, &extra);
    EXPECT_EQ(health.CurHPCount, 100);
    health.Regeneration(infinity);
    extra.SetValue(10);
    EXPECT_EQ(health.CurHPCount, 130);
    // The maximum has dropped to 110 while the count stayed at 130. Even a regeneration of 1
    // applies the new limit and so lowers the count.
    health.Regeneration(1);
    EXPECT_EQ(health.CurHPCount, 110);
}

TEST_F(HitPoints, AHitFlashesShowsTheBarAndFloatsANumberThatGoesAway) {
    health.Initialization(health, BandType::AllEnemy, 10, 10);
    // Held by reference, so the later checks see the present flash and not a copy.
    const Color& flash = victim.RequireComponent<MeshRenderer>().GetMaterial().flash;
    const auto& bar = victim.FindBelow("Bar")->RequireComponent<CanvasGroup>();

    health.Damage(2.5f);
    Play(0.1f);
    EXPECT_GT(flash.a, 0.5f);
    // The fraction of the 2.5 is not shown.
    EXPECT_EQ(victim.GetComponentInChildren<Text>()->GetText(), "-2");
    Play(1.1f);
    EXPECT_EQ(flash.a, 0);
    EXPECT_EQ(bar.Alpha(), 1);

    // 7.5 + 10 is held at the maximum of 10, and at full health the bar fades out.
    health.Regeneration(10);
    EXPECT_EQ(victim.GetComponentInChildren<Text>(), nullptr);
    Play(1.1f);
    EXPECT_EQ(bar.Alpha(), 0);
}

TEST_F(HitPoints, TheBarGoesWithTheLastHit) {
    health.Initialization(health, BandType::AllEnemy, 10, 10);
    const auto& bar = victim.FindBelow("Bar")->RequireComponent<CanvasGroup>();
    health.Damage(4);
    Play(1.1f);
    EXPECT_EQ(bar.Alpha(), 1);
    health.Damage(attacker, 8);
    // After a death the bar is gone within 0.2 s.
    Play(0.2f);
    EXPECT_EQ(bar.Alpha(), 0);
}

TEST_F(HitPoints, TheBarOfTheDeadOnlyFades) {
    const auto& bar = victim.FindBelow("Bar")->RequireComponent<CanvasGroup>();
    // The killing hit while the fill of the hit before it still moves, during the fade-in that follows, and after.
    for (const float gap : {0.2f, 0.6f, 0.8f, 0.95f, 1.1f}) {
        // Revives the victim that the previous gap killed; the wait then lets the bar settle
        // before the first hit.
        health.Initialization(health, BandType::AllEnemy, 10, 10);
        Play(1.1f);
        health.Damage(4);
        Play(gap);
        health.Damage(attacker, 8);
        float last = bar.Alpha();
        for (int frame = 0; frame < 90; ++frame) {
            Step(1);
            // Comparing each frame with the one before catches even a brief rise, which a check at
            // the end would miss.
            EXPECT_LE(bar.Alpha(), last) << "after a gap of " << gap << " s, frame " << frame;
            last = bar.Alpha();
        }
        EXPECT_EQ(bar.Alpha(), 0) << gap;
    }
}

}  // namespace
}  // namespace scrap
