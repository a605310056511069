/*
 * Picks a random tint for a boss caption and polls the player's distance until he is near, then
 * shrinks the caption and switches it off.
 */
#include "regions/bosses/RegionBossTextHelper.h"

#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(RegionBossTextHelper);

void RegionBossTextHelper::Describe(Fields<RegionBossTextHelper>& fields) {
    FIELDS(text, animateColor, animateColorTime, disableDistance);
}

void RegionBossTextHelper::OnEnable() {
    text->SetColor(GetRandom(animateColor));
    StartRoutine(HideWhenNear());
}

Routine RegionBossTextHelper::HideWhenNear() {
    constexpr float shrinkTime = 0.5f;
    // The pause comes before the look, so a caption whose player starts close by still stays for
    // one `animateColorTime`.
    do {
        co_await Seconds(animateColorTime);
    } while (Distance(Position(), Singleton::GetSingleton<PlayerController>().Position()) >= disableDistance);
    co_await text->GetObject().TweenScale(0, shrinkTime).SetEase(Ease::InBack);
    SetInactive(*this);
}

}  // namespace scrap
