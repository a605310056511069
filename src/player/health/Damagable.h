#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "player/body/BandType.h"

namespace scrap {

class HpBar;
class Material;
class Modifier;

/// The hit points of anything that can be hurt. It flashes and shows its bar; the rest is up to its listeners.
class Damagable : public Component {
public:
    static void Describe(Fields<Damagable>& fields);

    /// `maxDamageValue` caps one hit; `modifier` adds to the maximum. It may be called again.
    void Initialization(Ref<Component> ownedBy, BandType band, float hpCount, float maxHP,
                        float maxDamageValue = infinity, Modifier* modifier = nullptr);
    void SetMaxHpWithModifier(float value) { MaxHP = baseMaxHp + value; }

    /// True when it is dead after the hit. A hit on a corpse deals 0 and raises the death events again.
    bool Damage(float value);
    bool Damage(Object& attacker, float value);
    /// Heals up to the maximum.
    void Regeneration(float value);
    void DisableGodMode() { IsGoodMode = false; }

    bool IsDead() const { return CurHPCount <= 0; }
    /// During a hit's events: whether it was dead before that hit. Whatever pays once per life asks this.
    bool WasAlreadyDead() const { return wasAlreadyDead; }

    /// Notes the renderers that flash, once.
    void SetupFlickMaterials();
    void Flick();

    float CurHPCount = 0;
    float MaxHP = 0;
    BandType bandType = BandType::None;
    Ref<Component> Owner;
    /// God mode: every hit is refused.
    bool IsGoodMode = false;

    /// With the damage really dealt.
    Event<float> OnDamage;
    /// With the attacker, after all other events of the hit.
    Event<Object&, float> OnDamageOwner;
    Event<float> OnRegeneration;
    Event<Damagable&> OnDeath;
    /// With the last attacker that named itself, if any.
    Event<Ref<Object>> OnDeathWithOwner;

private:
    void Validate() override;
    float LimitDamage(float value) const;
    void UpdateBar() const;
    bool CheckToDeath();

    /// Its tint is the flash at its peak; without one there is no flash.
    Ref<Material> flickMaterial;
    Ref<HpBar> hpBar;
    std::vector<Ref<Material>> allFlickMaterials;
    float baseMaxHp = 0;
    float maxDamage = infinity;
    float maxFlickMaterialAlpha = 0;
    Ref<Object> lastDamagable;
    bool isSetupFlickMaterials = false;
    bool wasAlreadyDead = false;
};

}  // namespace scrap
