/*
 * Shows the player how many defenders of an enemy region have fallen, as a counter and a row of
 * icons. The hub's events drive it: entering opens the small info box, a kill plays a large win
 * scene that glides into the info box's place, and leaving hides everything. Both scenes use the
 * same box, icons and counter, so each first kills the tweens the other may have left running.
 */
#include "regions/screens/EnemyRegionInfo.h"

#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "framework/panels/PanelFade.h"
#include "regions/screens/Celebration.h"

namespace scrap {
namespace {

constexpr float figureScaleTime = 0.5f;
// 0.45 seconds, so the cross starts just before the figure has finished growing at 0.5.
constexpr float crossDelay = 0.9f * figureScaleTime;
constexpr float crossTime = 0.3f;
constexpr float crossStartScale = 5;

const Vector2 cornerPivot{0, 1};
const Vector2 middlePivot{0.5f, 0.5f};
constexpr float layoutDelay = 0.05f;
constexpr float fadeInTime = 0.2f;
constexpr float fadeOutTime = 0.5f;
constexpr float infoDelay = 0.3f;
constexpr float scaleTime = 0.5f;
constexpr float celebrationTime = 2;
constexpr float glideTime = 1;
constexpr float positionShakeTime = 1;
constexpr float scaleShakeTime = 0.5f;

}  // namespace

REGISTER_TYPE(RegionUICharacterPart);
REGISTER_TYPE(EnemyRegionInfo);

void RegionUICharacterPart::Describe(Fields<RegionUICharacterPart>& fields) {
    FIELDS(grayPeopleImage, redPeopleImage, crossImage);
}

// Sets the final look at once, without animation, for defenders counted before the icons were
// built.
void RegionUICharacterPart::Init(bool isEnableRed) {
    grayPeopleImage->GetObject().SetActive(!isEnableRed);
    redPeopleImage->GetObject().SetActive(isEnableRed);
    crossImage->GetObject().SetActive(isEnableRed);
}

Routine RegionUICharacterPart::CrossOut() {
    SetActive(*redPeopleImage);
    grayPeopleImage->GetObject().SetLocalScale(0);
    grayPeopleImage->GetObject().TweenScale(1, figureScaleTime).SetEase(Ease::OutBounce);
    co_await Seconds(crossDelay);

    // The gray figure gives way to the red one, active beneath it since the start, in the same
    // step in which the cross appears. The cross begins at five times its size and transparent,
    // and drops to normal size as it fades in.
    SetInactive(*grayPeopleImage);
    crossImage->GetObject().SetLocalScale(crossStartScale);
    crossImage->SetAlpha(0);
    SetActive(*crossImage);
    crossImage->TweenAlpha(1, crossTime);
    crossImage->GetObject().TweenScale(1, crossTime).SetEase(Ease::OutElastic);
}

void EnemyRegionInfo::Describe(Fields<EnemyRegionInfo>& fields) {
    FIELDS(content, winBG, infoBG, rayParrent, onRegionBossKilledParticles, characterPartPrefab, counterText,
           counterTextFormat, infoPartWinUiPos, infoPartWinUiScale, infoPartInfoUiPos, infoPartInfoUiScale);
    INSPECT(isInfoUIShowed, spawnedCharacterPart);
}

void EnemyRegionInfo::Start() {
    UIController& hub = *UIController::Instance;
    hub.OnEnemyRegionEnter.Subscribe(this, &EnemyRegionInfo::Hub_OnEnemyRegionEnter);
    hub.OnEnemyRegionUpdate.Subscribe(this, &EnemyRegionInfo::UpdateValues);
    hub.OnEnemyRegionKillDefenceBoss.Subscribe(this, &EnemyRegionInfo::Hub_OnEnemyRegionKillDefenceBoss);
    hub.OnEnemyRegionExit.Subscribe(this, &EnemyRegionInfo::HideAll);
    // Starts from the hidden state, which also sets isInfoUIShowed for the first entry.
    HideAll();
}

void EnemyRegionInfo::Hub_OnEnemyRegionEnter(int max, int curCount) {
    Setup(max, curCount);
    infoUIShowRoutine.Stop();
    // An open box is only refreshed. Otherwise the opening starts from the beginning, also when an
    // earlier one was cut short, since the flag is set only at its end.
    if (isInfoUIShowed) {
        UpdateValues(curCount);
    } else {
        infoUIShowRoutine = StartRoutine(ShowInfoUI());
    }
}

void EnemyRegionInfo::Hub_OnEnemyRegionKillDefenceBoss(int max, int curCount) {
    // The icons are first built as they were before this kill, so that the win scene can cross the
    // new one out in view. With 3 of 5 fallen, two icons start red, and ShowWinUI later passes 3
    // to animate the third. The lower bound keeps a count of 0 from becoming -1.
    Setup(max, std::max(curCount - 1, 0));
    winUIShowRoutine.Stop();
    winUIShowRoutine = StartRoutine(ShowWinUI(curCount));
}

void EnemyRegionInfo::Setup(int max, int curCount) {
    maxCount = max;
    for (const auto& icon : spawnedCharacterPart) icon->GetObject().Destroy();
    // The list must be emptied along with the icons, because UpdateValues picks the icon to
    // animate by its position in it.
    spawnedCharacterPart.clear();
    for (int i = 0; i < maxCount; ++i) {
        auto& icon = characterPartPrefab.InstantiateAs<RegionUICharacterPart>(&infoBG->GetObject());
        icon.Init(i < curCount);
        spawnedCharacterPart.push_back(icon);
    }
    CallAfter(layoutDelay, [this] { infoBG->RebuildLayout(); });
    counterText->SetText(Format(counterTextFormat, curCount, maxCount));
}

void EnemyRegionInfo::UpdateValues(int curCount) {
    counterText->SetText(Format(counterTextFormat, curCount, maxCount));
    Object& counter = counterText->GetObject();
    // A shake that is merely killed would leave the text out of shape.
    counter.CompleteTweens();
    counter.ShakePosition(positionShakeTime, Vector3(1));
    counter.ShakeScale(scaleShakeTime, Vector3(1));
    // The count is one-based and the list zero-based: a count of 3 animates icon 2. A count of 0
    // has no icon, and one beyond the list is ignored, though the text still shows it.
    if (curCount > 0 && curCount <= Count(spawnedCharacterPart)) {
        spawnedCharacterPart[curCount - 1]->ChangeToRedAnimation();
    }
}

void EnemyRegionInfo::HideAll() {
    // A pending opening must be stopped, or it would come out of its delay and mark the box as
    // shown after it was hidden.
    infoUIShowRoutine.Stop();
    rayParrent->Stop();
    FadePanelOut(*content, fadeOutTime);
    isInfoUIShowed = false;
}

void EnemyRegionInfo::FadeIn() {
    FadePanelIn(*content, fadeInTime);
    content->SetInput(true);
}

Routine EnemyRegionInfo::ShowInfoUI() {
    Object& box = infoBG->GetObject();
    rayParrent->Stop();
    FadeIn();
    winBG->KillTweens();
    winBG->SetLocalScale(0);
    box.KillTweens();
    box.SetLocalScale(0);
    co_await Seconds(infoDelay);

    infoBG->SetPivot(cornerPivot);
    box.SetPosition(infoPartInfoUiPos->Position());
    box.TweenScale(infoPartInfoUiScale, scaleTime);
    // Set last, so an entry during the delay restarts the opening instead of refreshing a box
    // whose scale is still zero.
    isInfoUIShowed = true;
}

Routine EnemyRegionInfo::ShowWinUI(int curCount) {
    Object& box = infoBG->GetObject();
    box.KillTweens();
    // The box's object and its rect are tweened separately, scale and position on one and the
    // pivot on the other. Both must be stopped, or a glide from the previous kill would keep
    // pulling the box to the corner.
    Tweens::Kill(*infoBG);
    infoBG->SetPivot(middlePivot);
    box.SetPosition(infoPartWinUiPos->Position());
    box.SetLocalScale(0);
    co_await NextFrame();

    FadeIn();
    rayParrent->Group().TweenAlpha(1, fadeInTime);
    winBG->KillTweens();
    winBG->SetLocalScale(0);
    winBG->TweenScale(1, scaleTime).SetEase(Ease::OutBack);
    box.TweenScale(infoPartWinUiScale, scaleTime);
    co_await Seconds(scaleTime);

    rayParrent->Play();
    PlayEffects(onRegionBossKilledParticles);
    // Held back until the box has grown to full size, so that the shake and the crossing out are
    // seen.
    UpdateValues(curCount);
    co_await Seconds(celebrationTime);

    // Pivot, position and scale move over the same second and end at the values ShowInfoUI sets,
    // so the box arrives in its info form. The map is called for as this glide begins, about 2.5
    // seconds after the scene started, not when it ends.
    infoBG->TweenPivot(cornerPivot, glideTime);
    box.TweenPosition(infoPartInfoUiPos->Position(), glideTime);
    box.TweenScale(infoPartInfoUiScale, glideTime);
    winBG->TweenScale(0, scaleTime).SetEase(Ease::InBack);
    rayParrent->Stop();
    UIController::Instance->InvokeOnShowMap();
}

}  // namespace scrap
