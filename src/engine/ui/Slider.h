#pragma once

#include "engine/ui/Control.h"

namespace scrap {

class Image;

/// A value from 0 at the left or the top to 1, set by dragging. It serves as a scroll bar too.
class Slider : public Control {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Raises `OnValueChanged` when that is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    Event<float> OnValueChanged;

protected:
    void OnLaidOut() override { ShowValue(); }
    void Press(Vector2 position) override { Drag(position); }
    void Drag(Vector2 position) override;
    bool KeepsDrags() const override { return true; }

private:
    int MainAxis() const { return vertical ? 1 : 0; }
    float Travel() const;
    void ShowValue();

    float value = 0;
    bool vertical = false;
    /// Both optional; the handle is anchored at the slider's middle.
    Ref<Image> fill;
    Ref<Rect> handle;
};

}  // namespace scrap
