/*
 * Draws the level bar and announces new levels in order. A level-up passes through the
 * advertisement offer into waitingLevels, from which AnnounceWhatIsDue() releases it once the
 * choice panel is down and no earlier choice is owed. That check runs when a level joins the queue
 * and when the panel hides. The fill follows each change in experience at once, but after the
 * first update the text waits for AnnounceLevel().
 */
#include "player/level/PlayerLevelUIController.h"

#include "economy/modifiers/Modifiers.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/OzrikApp.h"
#include "framework/hub/UIController.h"
#include "player/character/PlayerController.h"
#include "player/level/LevelUpWorldText.h"
#include "player/level/PlayerLevelData.h"

namespace scrap {
namespace {

constexpr float fillTime = 0.5f;
constexpr float typingTime = 1;
constexpr float worldTextHeight = 2;

}  // namespace

REGISTER_TYPE(PlayerLevelUIController);

void PlayerLevelUIController::Describe(Fields<PlayerLevelUIController>& fields) {
    FIELDS(levelFillImage, levelNumText, levelNumFormat, playerLevelData, levelUpWorldText);
}

void PlayerLevelUIController::Start() {
    modifiers = Singleton::GetSingleton<Modifiers>();
    playerLevelData->OnXPChanged.Subscribe(this, &PlayerLevelUIController::UpdateBar);
    playerLevelData->OnLevelUp.Subscribe(this, &PlayerLevelUIController::Data_OnLevelUp);
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnModifiersUIShow.Subscribe(this, [this] { isChoicePanelUp = true; });
    hub.OnModifiersUIHide.Subscribe(this, [this] {
        isChoicePanelUp = false;
        AnnounceWhatIsDue();
    });
    // Draws the state that is already there; isLevelUp starts out true, so this writes the text as
    // well.
    UpdateBar();
}

void PlayerLevelUIController::UpdateBar() {
    const int level = playerLevelData->CalculateLevel();
    const auto [from, to] = playerLevelData->GetLevelBounds(level);
    // At 175 points between bounds of 100 and 250 the bar is half full.
    levelFillImage->TweenFill(InverseLerp(from, to, playerLevelData->PlayerXP()), fillTime).SetEase(Ease::OutBounce);
    if (!isLevelUp) return;

    isLevelUp = false;
    // The experience may already be past the level being announced, so an announced level takes
    // precedence over the computed one.
    const int shown = announcedLevel.value_or(level);
    const std::string& rank = playerLevelData->GetLevelName(shown).rankName;
    levelNumText->SetText("");
    levelNumText->TweenTyping(Format(levelNumFormat, shown + 1, rank), typingTime);
}

void PlayerLevelUIController::Data_OnLevelUp() {
    // Listeners of a level-up still see the level before it.
    const int level = playerLevelData->CalculateLevel();
    // The level is captured now, since more may have been gained by the time the callback runs.
    ADSController::OfferInterstitial(OzrikApp::AD_INTERSTITIAL_LEVEL_UP,
                                     {this, [this, level] { AnnounceInTurn(level); }});
}

void PlayerLevelUIController::AnnounceInTurn(int level) {
    // Keeps the queue sorted even if callbacks come out of order: 3 arriving after 5 still goes
    // first.
    waitingLevels.insert(std::ranges::upper_bound(waitingLevels, level), level);
    AnnounceWhatIsDue();
}

/// A level's text floats while its own choice is still to come, not over the choice of the level before.
void PlayerLevelUIController::AnnounceWhatIsDue() {
    while (!waitingLevels.empty() && !isChoicePanelUp) {
        const int level = waitingLevels.front();
        // The comparison is strict, as a level's own choice is usually still owed. With 2 and 3
        // owed, 2 is announced and 3 waits for the choice of 2. Because the queue is sorted, a
        // blocked front means the rest are blocked too.
        if (modifiers->upgrades->UpgradesEnabled &&
            std::ranges::any_of(modifiers->OwedChoices(), [level](int owed) { return owed < level; }))
            return;
        waitingLevels.erase(waitingLevels.begin());
        AnnounceLevel(level);
    }
}

void PlayerLevelUIController::AnnounceLevel(int level) {
    const Vector3 overhead = Singleton::GetSingleton<PlayerController>().Position() + Axis::up * worldTextHeight;
    auto& floating = levelUpWorldText.InstantiateAs<LevelUpWorldText>(overhead, noRotation);
    floating.Setup(level, playerLevelData->GetLevelName(level).rankName);
    // Both fields are set before UpdateBar(), which reads them to rewrite the text.
    announcedLevel = level;
    isLevelUp = true;
    UpdateBar();
}

}  // namespace scrap
