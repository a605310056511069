#include "framework/panels/PanelFade.h"

#include "engine/ui/CanvasGroup.h"

namespace scrap {

Tween FadePanelIn(CanvasGroup& panel, float time, Action onShown) {
    panel.KillTweens();
    return panel.TweenAlpha(1, time).OnComplete(&panel, [&panel, onShown] {
        panel.SetInput(true);
        onShown();
    });
}

Tween FadePanelOut(CanvasGroup& panel, float time, Action onHidden) {
    panel.KillTweens();
    panel.SetInput(false);
    return panel.TweenAlpha(0, time).OnComplete(std::move(onHidden));
}

}  // namespace scrap
