#include "framework/panels/PanelFade.h"

#include "engine/ui/CanvasGroup.h"

namespace scrap {

Tween FadePanel(CanvasGroup& panel, float alpha, float time) {
    panel.KillTweens();
    return panel.TweenAlpha(alpha, time);
}

Tween FadePanelIn(CanvasGroup& panel, float time, Action onShown) {
    return FadePanel(panel, 1, time).OnComplete(&panel, [&panel, onShown] {
        panel.SetInput(true);
        onShown();
    });
}

Tween FadePanelOut(CanvasGroup& panel, float time, Action onHidden) {
    panel.SetInput(false);
    return FadePanel(panel, 0, time).OnComplete(std::move(onHidden));
}

}  // namespace scrap
