/*
 * Pulses a ring at a teleport point on the map and, on a click, takes the player to its location.
 * The journey is one routine on the shared Coroutines runner: close the map, load the location,
 * then place the player.
 */
#include "regions/map/RegionTeleporterButton.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/ColliderButton.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Coroutines.h"
#include "player/character/PlayerController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

constexpr float effectGrowth = 2;
constexpr float effectReturnTime = 0.5f;
constexpr float loadDelay = 0.3f;
constexpr float placementDelay = 0.1f;

}  // namespace

REGISTER_TYPE(RegionTeleporterButton);

void RegionTeleporterButton::Describe(Fields<RegionTeleporterButton>& fields) { FIELDS(locationKey, effect); }

void RegionTeleporterButton::OnCreate() {
    // Taken before any tween, since StartEffect may be called again while the ring is half grown.
    effectStartScale = effect->GetObject().LocalScale();
    GetObject().RequireComponent<ColliderButton>().OnClick.Subscribe(this, &RegionTeleporterButton::Button_OnClick);
}

void RegionTeleporterButton::StartEffect(float period) {
    KillEffectTweens();
    effect->GetObject().SetLocalScale(effectStartScale);
    // Growth and fade share the period, so the ring vanishes just as it reaches double size, and
    // both loops restart together.
    effect->GetObject().TweenScale(effectStartScale * effectGrowth, period).SetEase(Ease::Linear).SetLoops(endless);
    effect->SetColor(Colors::white);
    effect->TweenAlpha(0, period).SetEase(Ease::InCubic).SetLoops(endless);
}

void RegionTeleporterButton::StopEffect() {
    KillEffectTweens();
    effect->GetObject().TweenScale(effectStartScale, effectReturnTime);
}

void RegionTeleporterButton::KillEffectTweens() {
    effect->KillTweens();
    effect->GetObject().KillTweens();
}

void RegionTeleporterButton::Button_OnClick() {
    if (Singleton::GetSingleton<SceneController>().curLocationKey == locationKey) return;
    Coroutines::StartRoutine(Travel(locationKey));
}

// Works from its argument instead of members, so it does not rely on this button while the
// location is being replaced.
Routine RegionTeleporterButton::Travel(LocationKey destination) {
    const Ref<SceneController> scenes = Singleton::GetSingleton<SceneController>();
    Singleton::GetSingleton<UIController>().InvokeOnCloseMap();
    co_await Seconds(loadDelay);
    const RoutineHandle load = scenes->LoadLocation(destination);
    co_await load;
    co_await RealSeconds(placementDelay);
    PlayerController& player = Singleton::GetSingleton<PlayerController>();
    // The spawn point is sought after the load, so that it belongs to the new location; the player
    // is put a little above it.
    player.TeleportPlayer(scenes->GetClosestPlayerSpawnPoint(player.Position()) + Axis::up);
}

}  // namespace scrap
