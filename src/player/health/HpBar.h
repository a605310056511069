#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class CanvasGroup;
class Image;

/// The bar over something hurt, with a trailing fill and floating damage numbers. Full or empty, it hides.
class HpBar : public Component {
public:
    static void Describe(Fields<HpBar>& fields);

    void Setup(float maxHP);
    void UpdateValues(float hp, float maxHp);

private:
    void SpawnDamagetext(float damage) const;
    void CheckToHideBar() const;

    bool isPlayer = false;
    Ref<CanvasGroup> content;
    Ref<Image> yellowFill;
    Ref<Image> greenFill;
    Ref<Image> redFill;
    Prefab playerDamageText;
    Prefab enemyDamageText;
    Ref<Object> damageTextParrent;
    float curHP = 0;
    /// The green fill for the player, the red one for everybody else; picked by `Setup`.
    Ref<Image> targetFillImage;
};

}  // namespace scrap
