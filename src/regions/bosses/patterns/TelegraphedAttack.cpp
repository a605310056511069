/*
 * Drives the ground markings that warn of an attack: they start transparent, fade to the done
 * colour during the wind-up, and are later faded out or hidden by the derived patterns.
 */
#include "regions/bosses/patterns/TelegraphedAttack.h"

#include "engine/audio/Audio.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "framework/common/Extensions.h"

namespace scrap {

void TelegraphedAttack::Describe(Fields<TelegraphedAttack>& fields) {
    fields.Base<RegionBossAttackBase>();
    FIELDS(attackVisualizer, attackVisalizerDoneColor);
}

void TelegraphedAttack::Init(RegionBossControllerBase& boss) {
    // One marking's colour serves for all of them. It has to be read before HideVisualizers, which
    // paints them with it.
    attackVisualizerDefaultColor = WithAlpha(GetRandom(Visualizers())->GetColor(), 0);
    HideVisualizers();
    RegionBossAttackBase::Init(boss);
}

Routine TelegraphedAttack::Telegraph() {
    Audio::Play("sounds/charge");
    FadeVisualizers(attackVisalizerDoneColor, attackStartTime);
    co_await Seconds(attackStartTime);
}

void TelegraphedAttack::FadeVisualizers(Color color, float duration) const {
    for (const auto& visualizer : Visualizers()) visualizer->TweenColor(color, duration);
}

void TelegraphedAttack::HideVisualizers() const {
    for (const auto& visualizer : Visualizers()) {
        // A fade still running would paint over the colour set next.
        visualizer->KillTweens();
        visualizer->SetColor(attackVisualizerDefaultColor);
    }
}

}  // namespace scrap
