/*
 * Drives the player character with stick, keys, hits and pushes in a running game, and checks
 * where he stands, how much health he has and whether he has control. Several tests start in the
 * yard, and its position is what distances are measured from. Loading, dying and the showing of a
 * new weapon take control away, and the tests pin down when it comes back. Stored records and the
 * prepare hook are set before the start, because they shape how he first appears.
 */
#include "economy/modifiers/Modifiers.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/OzrikApp.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Coroutines.h"
#include "player/character/PlayerMoveController.h"
#include "player/weapons/CharactersWeaponController.h"
#include "service/ServiceClient.h"
#include "support/PlayerTest.h"
#include "world/camera/CameraController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

using PlayerCharacter = PlayerTest;

/// What the periodic save does when the first location takes long to load.
Routine SaveEarlyAndNoteFirstPlace(Vector3* firstPlace) {
    while (!Scenes::FindComponent<PlayerController>()) co_await NextFrame();
    auto& player = *Scenes::FindComponent<PlayerController>();
    EXPECT_FALSE(player.HasControl());
    // The location is still loading and he has not been placed, so this must not replace the
    // stored spawn point with wherever he happens to be.
    player.Save();
    while (!player.HasControl()) co_await NextFrame();
    *firstPlace = player.Position();
}

TEST_F(PlayerCharacter, WalksAsTheCameraLooksAtThePaceOfStickAndModifier) {
    StartInYard();
    Player().modifiers->SetModifierValue(ModifierKey::Speed, 1.4f);
    const float heading = Find<CameraController>().GetObject().EulerAngles().y;
    const Vector3 right = AngleAxis(heading, Axis::up) * Axis::right;
    Stick({1, 0}, 1);
    // One second at a speed modifier of 1.4 covers 8.4 units, so the unmodified pace is 6 units
    // per second. The direction is the x axis turned by the camera's heading.
    EXPECT_LT(Distance(Player().Position(), yard + right * 8.4f), 0.3f);
    EXPECT_LT(AngleBetween(Player().GetObject().Forward(), right), 2);

    const Vector3 stop = Player().Position();
    Player().PlayerAIControll(false);
    Stick({1, 0}, 0.5f);
    EXPECT_LT(Distance(Player().Position(), stop), 0.01f);
}

TEST_F(PlayerCharacter, TheKeysStopUnderEveryPanelThatStopsAPress) {
    // "Welcome back!" with a captured region, an hour later.
    options.records["DataMigratedRegionDataController"] = "1";
    options.records["RegionData"] = R"({"regionDataList": [{"location": 2, "isPlayerRegion": true}]})";
    StartInYard();
    Restart(3600);
    Play(2.5f);
    ASSERT_TRUE(FindObject("OfflineIncome/Popup").IsActive());
    StartInYard();
    RunScript("ads interstitials Available");

    // Each row opens a panel and names the button that closes it. The first opens nothing, because
    // the offline income popup is already up; the last has no button and has to go by itself
    // within the 3 seconds below.
    const std::vector<std::pair<std::function<void()>, std::string>> panels{
        {[] {}, "OfflineIncome/Collect"},
        {[] { Service().ShowRatePopup(0); }, "RatePopup/Close"},
        {[] { ADSController::OfferInterstitial(OzrikApp::AD_INTERSTITIAL_TILE_OPEN); }, "InterstitialAd/Close"},
        {[] { ADSController::TryShowRewarded(OzrikApp::AD_REWARDED_GET_RESOURCE_WORKBENCH, {}); }, "RewardedAd/Close"},
        {[] { UIController::Instance->InvokeOnLevelUpAnimationEnd(1, {}); }, "LevelUp/Choice1"},
        {[] { UIController::Instance->InvokeOnAttackRegionWin(); }, ""},
    };
    for (const auto& [show, close] : panels) {
        SCOPED_TRACE(close.empty() ? "region defended" : close);
        show();
        Play(0.6f);
        // Both walks are measured from here, which works because the first one must not move him.
        Player().TeleportPlayer(yard);
        Play(0.1f);
        PressKey("W", 1.5f);
        EXPECT_LT(Distance(Player().Position(), yard), 0.05f);

        if (!close.empty()) Tap(close);
        Play(3);
        PressKey("W", 1.5f);
        EXPECT_GT(Distance(Player().Position(), yard), 5);
    }
}

TEST_F(PlayerCharacter, IsPushedThroughItsMarkerUnlessThePushIsTiny) {
    StartInYard();
    Player().characterInteractable->AddForce(Axis::right, 20);
    Play(0.5f);
    EXPECT_NEAR(Player().Position().x, yard.x, 0.001f);
    // The push of 20 left him where he was, whereas this one carries him 2 units along x.
    Player().characterInteractable->AddForce(Axis::right * 7.0f, 4000);
    Play(2);
    EXPECT_NEAR(Player().Position().x - yard.x, 2, 0.1f);
}

TEST_F(PlayerCharacter, HealsFiveSecondsAfterTheLastHit) {
    StartInYard();
    Health().Damage(10);
    Play(4.9f);
    Health().Damage(10);
    Play(4.9f);
    // 9.8 seconds after the first hit but only 4.9 after the second: still 80, so the second hit
    // restarted the wait.
    EXPECT_EQ(Health().CurHPCount, 80);
    Play(1.1f);
    // Six seconds after the last hit, one second of healing has given about 10. Two more would
    // make 110, but health stops at its maximum of 100.
    EXPECT_NEAR(Health().CurHPCount, 90, 2);
    Play(2);
    EXPECT_EQ(Health().CurHPCount, 100);
}

TEST_F(PlayerCharacter, AHitWhileDyingStartsOverAndTheRespawnRefillsARaisedMaximum) {
    StartInYard();
    int respawns = 0;
    Player().OnRespawn.Subscribe(&Player(), [&] {
        ++respawns;
        // The event comes when he has already been moved away from the yard but does not have
        // control yet.
        EXPECT_FALSE(Player().HasControl());
        EXPECT_GT(Distance(Player().Position(), yard), 100);
    });
    Health().Damage(1000);
    Player().modifiers->UpgradeModifier(ModifierKey::MaxHp, 3);
    Play(1);
    // Restarts the dying. At 2.4 seconds from the first hit he has not respawned, and he does so
    // between 1.4 and 1.7 seconds after this one. A delay of that length counted from the first
    // hit would have been over before.
    Health().Damage(1);
    Play(1.4f);
    EXPECT_EQ(respawns, 0);
    Play(0.3f);
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_EQ(Health().CurHPCount, 103);
}

TEST_F(PlayerCharacter, KeepsTheStoredSpawnPointUntilItHasBeenUsed) {
    options.records["PlayerPlayerData"] = R"({"playerSpawnPosition":{"x":3,"y":0,"z":4}})";
    Vector3 firstPlace{0};
    options.prepare = [&] { Coroutines::StartRoutine(SaveEarlyAndNoteFirstPlace(&firstPlace)); };
    Start();
    // He appears 2 units above the stored height of 0. Had the early save overwritten the point, x
    // and z would not match either.
    EXPECT_LT(Distance(firstPlace, {3, 2, 4}), 0.5f);
}

TEST_F(PlayerCharacter, StartsWithGarbageInAllItsRecords) {
    const auto keys = {"PlayerPlayerData", "PlayerWeaponData", "PlayerXP", "Modifiers_Data"};
    for (const char* key : keys) options.records[key] = "{garbage";
    Start();
    EXPECT_TRUE(Player().HasControl());
    for (const char* key : keys) EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(key)));
}

TEST_F(PlayerCharacter, IsNotPlacedDuringTheNextLoadNorOutOfATaxi) {
    Start();
    Player().PlayerVisualControll(false);
    Find<SceneController>().LoadLocation(LocationKey::Loc_1_Slum);
    Play(3);
    EXPECT_FALSE(Player().HasControl());

    Player().PlayerVisualControll(true);
    Find<SceneController>().OnLocationLoadEndEvent(LocationKey::Loc_1_Slum);
    // A start event right after the end event must call off the placement that the end would lead
    // to, although he is visible again.
    Find<SceneController>().OnLocationLoadStartEvent(LocationKey::Loc_1_Slum);
    Play(2);
    EXPECT_FALSE(Player().HasControl());
}

TEST_F(PlayerCharacter, PresentsANewWeaponOnceAndLeavesNothingBehind) {
    StartInYard();
    CharactersWeaponController& weapons = *Player().playerWeaponController;
    // The second round shows that the first left state, camera and weapon fit for another showing;
    // the count of root objects catches anything forgotten in the scene.
    for (int round = 0; round < 2; ++round) {
        const size_t roots = Scenes::Main().Roots().size();
        bool isCalledBack = false;
        weapons.NewMelleeWeaponAnimation({&weapons, [&] { isCalledBack = true; }});
        Play(2.9f);
        EXPECT_TRUE(isCalledBack);
        EXPECT_TRUE(weapons.CurWeaponModel);
        EXPECT_FALSE(Player().HasControl());
        EXPECT_EQ(Find<CameraController>().CurState(), CameraStates::NewWeapon);
        Play(1);
        EXPECT_EQ(State(), StatesEnum::Idle);
        EXPECT_FALSE(weapons.CurWeaponModel);
        EXPECT_TRUE(Player().HasControl());
        EXPECT_EQ(Find<CameraController>().CurState(), CameraStates::PlayerFollow);
        EXPECT_EQ(Scenes::Main().Roots().size(), roots);
    }

    // A later showing that a forced state cuts short still puts the weapon away and hands the camera back.
    weapons.NewMelleeWeaponAnimation();
    Play(1);
    // Cuts in after 1 second, so the clearing up must not depend on the showing reaching its end.
    Player().playerCharacterStateHolder->SetState(StatesEnum::Idle, 0);
    Play(0.1f);
    EXPECT_EQ(State(), StatesEnum::Idle);
    EXPECT_FALSE(weapons.CurWeaponModel);
    EXPECT_TRUE(Player().playerMoveController->IsWork);
    EXPECT_EQ(Find<CameraController>().CurState(), CameraStates::PlayerFollow);
}

TEST_F(PlayerCharacter, RestoresAStoredWeaponOnlyOfTheRightKind) {
    options.prepare = [] {
        Content::Put("data/weapon-catalogue", R"({"type": "AllWeaponData", "allRangeWeapon": [
            {"type": "RangeWeaponStats", "weaponUniqueIdentificator": "Sling", "weaponAttackRange": 7}]})");
    };
    options.records["PlayerWeaponData"] =
        R"({"curMelleeWeaponUdentificator":"Sling","curRangeWeaponIdentificator":"Sling"})";
    StartInYard();
    // "Sling" is listed among the range weapons only, so it is kept there while the melee field
    // becomes Stick. The corrected record is already in the store after the start.
    EXPECT_EQ(Store::GetString("PlayerWeaponData"),
              R"({"curMelleeWeaponUdentificator":"Stick","curRangeWeaponIdentificator":"Sling"})");

    Player().playerWeaponController->TakeRangeWeapon();
    // The catalogue's range of 7 becomes the area's scale in x and z, and the melee area shrinks
    // to nothing.
    EXPECT_EQ(FindObject("Player/RangeArea").LocalScale(), Vector3(7, 1, 7));
    EXPECT_EQ(FindObject("Player/MeleeArea").LocalScale(), Vector3(0));
}

}  // namespace
}  // namespace scrap
