/*
 * Shows hit points with a main fill that moves first and a yellow one that follows it. Setup()
 * must run before UpdateValues(), since it picks the main fill and sets the curHP that losses are
 * measured against. Each update replaces the running fill tweens, and once the main fill arrives
 * CheckToHideBar() decides whether the bar stays visible.
 */
#include "player/health/HpBar.h"

#include "engine/scene/Pool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/common/Extensions.h"
#include "player/health/DamageText.h"

namespace scrap {
namespace {

constexpr float fillTime = 0.5f;
constexpr float fadeTime = 0.5f;
constexpr float deathFadeTime = 0.15f;

}  // namespace

REGISTER_TYPE(HpBar);

void HpBar::Describe(Fields<HpBar>& fields) {
    FIELDS(isPlayer, content, yellowFill, greenFill, redFill, playerDamageText, enemyDamageText, damageTextParrent);
}

void HpBar::Setup(float maxHP) {
    curHP = maxHP;
    SetInactive(*greenFill);
    SetInactive(*redFill);
    targetFillImage = isPlayer ? greenFill : redFill;
    SetActive(*targetFillImage);
    for (Image* fill : {targetFillImage.Get(), yellowFill.Get()}) {
        // A tween still running would overwrite the full value set next.
        fill->KillTweens();
        fill->SetFill(1);
    }
    CheckToHideBar();
}

void HpBar::UpdateValues(float hp, float maxHp) {
    Image& mainFill = *targetFillImage;
    mainFill.KillTweens();
    yellowFill->KillTweens();
    // The yellow fill starts from what the main one shows now, even halfway through a tween. For a
    // drop from 1 to 0.6 it waits at 1 until the main fill has arrived, then follows.
    yellowFill->SetFill(mainFill.Fill());

    const float fraction = InverseLerp(0, maxHp, hp);
    mainFill.TweenFill(fraction, fillTime).OnComplete(this, [this, fraction] {
        yellowFill->TweenFill(fraction, fillTime);
        CheckToHideBar();
    });

    // A drop from 80 to 55 shows 25; healing shows no number.
    if (hp < curHP) SpawnDamagetext(curHP - hp);
    curHP = hp;
    // The dead need no bar, and it would stand over what they leave behind. A fade-in that an earlier hit started
    // would outlive the short fade and bring the bar back.
    if (fraction <= 0) {
        content->KillTweens();
        content->TweenAlpha(0, deathFadeTime);
    }
}

void HpBar::SpawnDamagetext(float damage) const {
    const Prefab& number = isPlayer ? playerDamageText : enemyDamageText;
    Pool::Spawn<DamageText>(number, damageTextParrent->Position(), {}, damageTextParrent.Get()).Setup(damage);
}

void HpBar::CheckToHideBar() const {
    const float fill = targetFillImage->Fill();
    content->TweenAlpha(fill > 0 && fill < 1 ? 1 : 0, fadeTime);
}

}  // namespace scrap
