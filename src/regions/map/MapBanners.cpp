/*
 * Runs two banners that listen to the hub's events and share the lookup of a location's title. The
 * capture banner pops in, types its caption, then sends a wave through the letters while particle
 * systems start one after another. The attack banner grows a ribbon, then a name plate on it, with
 * spinning flares around them. Both find their canvas group and subscribe in `Start`, and both
 * stop running scale tweens before they begin new ones.
 */
#include "regions/map/MapBanners.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/screens/Celebration.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationData.h"

namespace scrap {
namespace {

constexpr float popTime = 0.5f;

constexpr float typingTime = 1;
constexpr float particlePause = 0.25f;
constexpr float particleTime = 2;
const Vector2 letterHop{0, 15};
constexpr float lastHopTime = 0.3f;
constexpr float letterPause = 0.07f;

constexpr float plateTime = 0.4f;
const Vector3 fullTurn{0, 0, 360};
constexpr float turnTime = 5;
constexpr float flareTime = 1;
constexpr float fadeOutTime = 0.5f;

std::string TitleOf(LocationKey location) {
    return Singleton::GetSingleton<LocationData>().GetLocationSettings(location).locationName;
}

}  // namespace

REGISTER_TYPE(CatchMapRegionUI);

void CatchMapRegionUI::Describe(Fields<CatchMapRegionUI>& fields) {
    FIELDS(catchRegionText, locNameText, particles, textAnimationEase, content);
}

void CatchMapRegionUI::Start() {
    canvasGroup = GetObject().RequireComponent<CanvasGroup>();
    Hide();
    StopParticles();
    UIController& hub = Singleton::GetSingleton<UIController>();
    hub.OnCatchMapRegion.Subscribe(this, &CatchMapRegionUI::CatchRegion);
    hub.OnHideMap.Subscribe(this, &CatchMapRegionUI::Hide);
}

void CatchMapRegionUI::Hide() {
    canvasGroup->SetAlpha(0);
    // Killed before the scale is set, since a pop still running would go on to enlarge the banner
    // again.
    content->KillTweens();
    content->SetLocalScale(0);
    animationRoutine.Stop();
}

void CatchMapRegionUI::CatchRegion() {
    content->KillTweens();
    content->TweenScale(1, popTime).SetEase(Ease::OutBack);
    canvasGroup->SetAlpha(1);
    locNameText->SetText(TitleOf(Singleton::GetSingleton<SceneController>().curLocationKey));
    // The wave waits until the typing is over, one second later, so that it runs over the finished
    // caption.
    catchRegionText->TweenTyping(catchRegionText->GetText(), typingTime).OnComplete(this, [this] {
        animationRoutine = StartRoutine(AnimateTextRoutine());
    });
    StartRoutine(PlayParticles());
}

// Each start is followed by a pause, and all systems are stopped together at the end: with four of
// them that is 4 * 0.25 + 2 = 3 seconds after the first start.
Routine CatchMapRegionUI::PlayParticles() {
    for (const auto& system : particles) {
        SetActive(*system);
        co_await Seconds(particlePause);
    }
    co_await Seconds(particleTime);
    StopParticles();
}

void CatchMapRegionUI::StopParticles() {
    for (const auto& system : particles) SetInactive(*system);
}

Routine CatchMapRegionUI::AnimateTextRoutine() {
    for (int index = 0; index < catchRegionText->CharacterCount(); ++index) {
        HopLetter(*catchRegionText, index, letterHop, textAnimationEase);
        co_await Seconds(letterPause);
    }
    // Keeps the routine running while the last letter hops. Ten letters take 10 * 0.07 + 0.3 = 1
    // second.
    co_await Seconds(lastHopTime);
}

REGISTER_TYPE(AttackMapRegionUI);

void AttackMapRegionUI::Describe(Fields<AttackMapRegionUI>& fields) {
    FIELDS(locationNameText, contentLenta, contentLocName, redSprites);
}

void AttackMapRegionUI::Start() {
    canvasGroup = GetObject().RequireComponent<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    // Only the distance is kept, as `ShowAttackText` chooses the sign anew each time: an offset of
    // -400 is stored as 400 and used as -400 or 400.
    fromMiddle = std::abs(Rect::Of(GetObject()).Offset().y);
    UIController& hub = Singleton::GetSingleton<UIController>();
    hub.OnMapRegionAttack.Subscribe(this, &AttackMapRegionUI::ShowAttackText);
    hub.OnHideMap.Subscribe(this, &AttackMapRegionUI::MapClose);
    // Gone before the loading screen comes over it.
    Singleton::GetSingleton<SceneController>().OnLocationLoadStartEvent.Subscribe(this, [this](LocationKey) {
        // A fade still running would otherwise write its own alpha over the 0 set here.
        canvasGroup->KillTweens();
        canvasGroup->SetAlpha(0);
    });
}

void AttackMapRegionUI::ShowAttackText(bool playerNearerTheTop) {
    Rect& rect = Rect::Of(GetObject());
    rect.SetOffset({rect.Offset().x, playerNearerTheTop ? -fromMiddle : fromMiddle});
    locationNameText->SetText(TitleOf(Singleton::GetSingleton<RegionAttackController>().CurAttackRegion.second));
    // Stops a fade begun by `MapClose`, which would otherwise make the new banner vanish.
    canvasGroup->KillTweens();
    canvasGroup->SetAlpha(1);
    contentLenta->KillTweens();
    contentLenta->SetLocalScale(0);
    contentLocName->KillTweens();
    contentLocName->SetLocalScale(0);
    // The plate starts when the ribbon has its full size, so the name stands complete after 0.5 +
    // 0.4 = 0.9 seconds.
    contentLenta->TweenScale(1, popTime).SetEase(Ease::OutBack).OnComplete(this, &AttackMapRegionUI::ShowNamePlate);

    for (const auto& sprite : redSprites) {
        Object& flare = sprite->GetObject();
        // The spin has no end of its own, so without this a second showing would add another spin
        // to the first.
        flare.KillTweens();
        flare.TweenSpin(fullTurn, turnTime).SetEase(Ease::Linear).SetLoops(endless);
        flare.SetLocalScale(0);
        // The two loops are one second of growing and one of shrinking back, so a flare is gone
        // after two seconds although its spin goes on.
        flare.TweenScale(1, flareTime).SetEase(Ease::OutQuad).SetLoops(2, Loop::Yoyo);
    }
}

void AttackMapRegionUI::ShowNamePlate() { contentLocName->TweenScale(1, plateTime).SetEase(Ease::OutQuint); }

// Changes the alpha alone; scales and spins stay as they are until `ShowAttackText` sets them
// anew.
void AttackMapRegionUI::MapClose() { canvasGroup->TweenAlpha(0, fadeOutTime); }

}  // namespace scrap
