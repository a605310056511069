#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Image;

/// A bar in the world that shows how far something has been worked. It begins hidden.
class ProgressBar : public Component {
public:
    static void Describe(Fields<ProgressBar>& fields);

    /// Sets the range, and the fill at once.
    void Setup(float curValue, float min, float max);
    void UpdateValue(float value);
    /// Neither stops a running fade; the later one wins.
    void Show();
    void Hide();

private:
    void OnCreate() override { Hide(); }

    float FillFor(float value) const;

    Ref<CanvasGroup> content;
    Ref<Image> fillImage;
    float minValue = 0;
    float maxValue = 0;
};

}  // namespace scrap
