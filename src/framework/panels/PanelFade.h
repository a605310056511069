#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

namespace scrap {

class CanvasGroup;

// How screen panels come and go. Each stops the fade that the group is in, with its callback.

/// Leaves the input as it is.
Tween FadePanel(CanvasGroup& panel, float alpha, float time);
/// The panel accepts input once it is fully shown.
Tween FadePanelIn(CanvasGroup& panel, float time, Action onShown = {});
/// The panel stops accepting input at once.
Tween FadePanelOut(CanvasGroup& panel, float time, Action onHidden = {});

}  // namespace scrap
