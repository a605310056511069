/*
 * Keeps an object's hit points and turns hits and heals into events. Damage() limits the amount,
 * subtracts it, starts the flash and updates the bar before it raises OnDamage and, at zero, the
 * death events. The overload with an attacker notes who struck, runs the plain one and raises
 * OnDamageOwner last. Listeners therefore see the hit points as they are after the change.
 */
#include "player/health/Damagable.h"

#include "economy/modifiers/Modifier.h"
#include "engine/render/MeshRenderer.h"
#include "framework/presentation/RemoveFromFlick.h"
#include "player/health/HpBar.h"

namespace scrap {

REGISTER_TYPE(Damagable);

void Damagable::Describe(Fields<Damagable>& fields) {
    FIELDS(flickMaterial, hpBar);
    INSPECT(CurHPCount, MaxHP, bandType, IsGoodMode);
}

void Damagable::Validate() {
    if (!hpBar) hpBar = GetObject().GetComponentInChildren<HpBar>();
}

void Damagable::Initialization(Ref<Component> ownedBy, BandType band, float hpCount, float maxHP, float maxDamageValue,
                               Modifier* modifier) {
    CurHPCount = hpCount;
    MaxHP = baseMaxHp = maxHP;
    maxDamage = maxDamageValue;
    Owner = ownedBy;
    bandType = band;
    // The modifier moves only the maximum: 100 of 100 with a modifier of 20 becomes 100 of 120.
    if (modifier) {
        modifier->OnValueChanged.Subscribe(this, &Damagable::SetMaxHpWithModifier);
        SetMaxHpWithModifier(modifier->Value());
    }
    if (hpBar) hpBar->Setup(maxHP);
    SetupFlickMaterials();
}

bool Damagable::Damage(float value) {
    if (IsGoodMode) return false;
    const float dealt = LimitDamage(value);
    // Has to be read before the subtraction, or the killing hit itself would count as a hit on a
    // corpse.
    wasAlreadyDead = IsDead();
    CurHPCount -= dealt;
    Flick();
    UpdateBar();
    OnDamage(dealt);
    return CheckToDeath();
}

bool Damagable::Damage(Object& attacker, float value) {
    if (IsGoodMode) return false;
    lastDamagable = attacker;
    // Worked out before the hit, because CurHPCount is lower afterwards. Damage() limits it again,
    // which changes nothing.
    const float dealt = LimitDamage(value);
    const bool isDead = Damage(dealt);
    OnDamageOwner(attacker, dealt);
    return isDead;
}

// A hit of 50 on 30 remaining points with a cap of 40 deals 30, so the points stop at exactly 0.
float Damagable::LimitDamage(float value) const { return std::min({value, CurHPCount, maxDamage}); }

bool Damagable::CheckToDeath() {
    if (!IsDead()) return false;
    OnDeath(*this);
    OnDeathWithOwner(lastDamagable);
    return true;
}

void Damagable::Regeneration(float value) {
    // At 90 of 100, a heal of 25 fills up and reports 10.
    const bool fills = CurHPCount + value > MaxHP;
    const float added = fills ? MaxHP - CurHPCount : value;
    CurHPCount = fills ? MaxHP : CurHPCount + value;
    UpdateBar();
    OnRegeneration(added);
}

void Damagable::UpdateBar() const {
    if (hpBar) hpBar->UpdateValues(CurHPCount, MaxHP);
}

void Damagable::SetupFlickMaterials() {
    // Initialization() may run again, and a second pass would list each material twice.
    if (isSetupFlickMaterials || !flickMaterial) return;
    isSetupFlickMaterials = true;
    maxFlickMaterialAlpha = flickMaterial->tint.a;
    for (const auto& renderer : GetObject().GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly)) {
        // A shared material would flash on everything that wears it.
        if (renderer->GetComponent<RemoveFromFlick>() || renderer->HasSharedMaterial()) continue;
        Material& material = renderer->GetMaterial();
        material.flash = flickMaterial->tint;
        // The colour is set here but invisible, so Flick() only has to move the alpha.
        material.flash.a = 0;
        allFlickMaterials.emplace_back(material);
    }
}

void Damagable::Flick() {
    constexpr float halfTime = 0.1f;
    RemoveDead(allFlickMaterials);
    for (const Ref<Material>& material : allFlickMaterials) {
        material->TweenFlashAlpha(maxFlickMaterialAlpha, halfTime).OnComplete(material.Get(), [material] {
            material->TweenFlashAlpha(0, halfTime);
        });
    }
}

}  // namespace scrap
