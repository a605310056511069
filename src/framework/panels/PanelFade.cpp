#include "framework/panels/PanelFade.h"

#include "engine/audio/Audio.h"
#include "engine/ui/CanvasGroup.h"

namespace scrap {
namespace {

/// A panel that comes or goes where the player sees it says so; one set at once, or already there, says nothing.
void SoundChange(const CanvasGroup& panel, float alpha, float time, const char* sound) {
    constexpr float half = 0.5f;
    if (time > 0 && (panel.Alpha() < half) == (alpha > half) && panel.GetObject().IsActive()) {
        Audio::Play(sound);
    }
}

}  // namespace

Tween FadePanel(CanvasGroup& panel, float alpha, float time) {
    panel.KillTweens();
    return panel.TweenAlpha(alpha, time);
}

Tween FadePanelIn(CanvasGroup& panel, float time, Action onShown) {
    SoundChange(panel, 1, time, "sounds/panel-open");
    return FadePanel(panel, 1, time).OnComplete(&panel, [&panel, onShown] {
        panel.SetInput(true);
        onShown();
    });
}

Tween FadePanelOut(CanvasGroup& panel, float time, Action onHidden) {
    SoundChange(panel, 0, time, "sounds/panel-close");
    panel.SetInput(false);
    return FadePanel(panel, 0, time).OnComplete(std::move(onHidden));
}

}  // namespace scrap
