#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Control.h"

namespace scrap {

/// Dips while it is held, and fires when it is released over its rectangle.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    Event<> OnClick;
    /// Raised for every button of this run, ahead of its own event: the place for a click sound.
    static Event<>& OnAnyClick();

protected:
    void Press(Vector2 position) override;
    void Release() override;
    void Click() override;
    float FeedbackScale() const override { return feedbackScale; }

private:
    void TweenFeedback(float end, float duration, Ease ease);

    SceneEvent onClick;
    float pressedScale = 0.92f;

    float feedbackScale = 1;
    Tween feedback;
};

}  // namespace scrap
