#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Text;

/// The rays behind a celebration, which turn and pulse. They fade by the canvas group on their object.
class CelebrationRays : public Component {
public:
    void Play();
    /// They vanish at once.
    void Stop();
    CanvasGroup& Group() const;

private:
    Routine Pulse();

    RoutineHandle rayAlphaAnimation;
    Tween rayRotateTween;
};

/// Moves one letter by `offset` and lets it fall back.
void HopLetter(Text& text, int letter, Vector2 offset, Ease landing);
/// Lets the letters jump one after another: forwards, backwards and forwards again.
Routine WaveLetters(Ref<Text> text);

/// Switches the effects on, so that they play even if they were left on.
void PlayEffects(const std::vector<Ref<Object>>& effects);

}  // namespace scrap
