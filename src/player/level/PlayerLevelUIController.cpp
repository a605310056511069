#include "player/level/PlayerLevelUIController.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/ADSController.h"
#include "framework/ads/OzrikApp.h"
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
    playerLevelData->OnXPChanged.Subscribe(this, &PlayerLevelUIController::UpdateBar);
    playerLevelData->OnLevelUp.Subscribe(this, &PlayerLevelUIController::Data_OnLevelUp);
    UpdateBar();
}

void PlayerLevelUIController::UpdateBar() {
    const int level = playerLevelData->CalculateLevel();
    const auto [from, to] = playerLevelData->GetLevelBounds(level);
    levelFillImage->TweenFill(InverseLerp(from, to, playerLevelData->PlayerXP()), fillTime).SetEase(Ease::OutBounce);
    if (!isLevelUp) return;

    isLevelUp = false;
    const std::string& rank = playerLevelData->GetLevelName(level).rankName;
    levelNumText->SetText("");
    levelNumText->TweenTyping(Format(levelNumFormat, level + 1, rank), typingTime);
}

void PlayerLevelUIController::Data_OnLevelUp() {
    ADSController::OfferInterstitial(OzrikApp::AD_INTERSTITIAL_LEVEL_UP,
                                     {this, &PlayerLevelUIController::AnnounceLevel});
}

void PlayerLevelUIController::AnnounceLevel() {
    const int level = playerLevelData->CalculateLevel();
    const Vector3 overhead = Singleton::GetSingleton<PlayerController>().Position() + Axis::up * worldTextHeight;
    auto& floating = levelUpWorldText.InstantiateAs<LevelUpWorldText>(overhead, noRotation);
    floating.Setup(level, playerLevelData->GetLevelName(level).rankName);
    isLevelUp = true;
    UpdateBar();
}

}  // namespace scrap
