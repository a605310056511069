/*
 * Flies a reusable projectile towards a target and deals its damage when it touches an enemy's
 * marker. Init stores the shot and starts three routines side by side: one moves, one turns, one
 * ends the flight after its time. A hit and the timeout both go through the virtual Destroy, which
 * deactivates the object instead of freeing it.
 */
#include "player/weapons/BulletBase.h"

#include "economy/zones/DamagableMarkers.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/registry/Singleton.h"
#include "player/body/BandData.h"
#include "player/health/Damagable.h"

namespace scrap {

namespace {

constexpr float aimTime = 0.1f;
constexpr float lifeTime = 5;
constexpr float effectTime = 5;

}  // namespace

REGISTER_TYPE(BulletBase);
REGISTER_TYPE(FlyBullet);

void BulletBase::Describe(Fields<BulletBase>& fields) { FIELDS(moveSpeed, isCorrectedBullet); }

void BulletBase::Init(BandType band, float hitDamage, Ref<Object> aimAt, Vector3 aimOffset) {
    bandData = Singleton::GetSingleton<BandData>();
    damage = hitDamage;
    target = aimAt;
    ownerBand = band;
    targetOffset = aimOffset;
    StartRoutine(MoveRoutine());
    StartRoutine(Steer());
    StartRoutine(Expire());
}

Routine BulletBase::MoveRoutine() {
    while (target) {
        // The step is capped at one unit a frame: at speed 5, a frame of 0.02 s moves 0.1, and one
        // of 0.5 s moves 1 instead of 2.5.
        GetObject().SetPosition(Position() + GetObject().Forward() * Clamp01(Time::Delta() * moveSpeed));
        co_await NextFrame();
    }
    // A lost target ends the flight without Destroy, so a FlyBullet plays no impact effects then.
    GetObject().SetActive(false);
}

Routine BulletBase::Steer() {
    // Without isCorrectedBullet the aim follows the target for the first 0.1 s, and the heading
    // stays fixed after that.
    for (float time = 0; target && (isCorrectedBullet || time < aimTime); time += Time::Delta()) {
        GetObject().LookAt(target->Position() + targetOffset);
        co_await NextFrame();
    }
}

Routine BulletBase::Expire() {
    co_await Seconds(lifeTime);
    Destroy();
}

void BulletBase::OnTriggerEnter(Collider& other) {
    const auto* marker = other.GetComponent<DamagableInteractableObjectMarker>();
    if (!marker || !bandData || !bandData->IsEnemy(ownerBand, marker->bandType)) return;
    marker->damagable->Damage(damage);
    Destroy();
}

void BulletBase::Destroy() { GetObject().SetActive(false); }

void FlyBullet::Describe(Fields<FlyBullet>& fields) {
    fields.Base<BulletBase>();
    FIELDS(trail, launchEffects, flightEffects, impactEffects);
}

void FlyBullet::Init(BandType band, float hitDamage, Ref<Object> aimAt, Vector3 aimOffset) {
    BulletBase::Init(band, hitDamage, aimAt, aimOffset);
    PlayHere(launchEffects);
    for (ReusedPrefab& effect : flightEffects) {
        // These are children of the bullet and travel with it; the list lets OnDisable switch them
        // off.
        usedFlyParticles.emplace_back(effect.Take(Position(), GetObject().Rotation(), &GetObject()));
    }
}

void FlyBullet::Destroy() {
    PlayHere(impactEffects);
    BulletBase::Destroy();
}

void FlyBullet::OnDisable() {
    for (const Ref<Object>& effect : std::exchange(usedFlyParticles, {})) {
        if (effect) effect->SetActive(false);
    }
    if (trail) trail->Clear();
}

void FlyBullet::PlayHere(std::vector<ReusedPrefab>& effects) const {
    for (ReusedPrefab& effect : effects) {
        Object& played = effect.Take(Position(), GetObject().Rotation());
        // Not being a child of the bullet, the effect outlasts it and is switched off after 5 s of
        // game time.
        Tweens::DelayedCall(effectTime, {&played, [&played] { played.SetActive(false); }}, Clock::Game);
    }
}

}  // namespace scrap
