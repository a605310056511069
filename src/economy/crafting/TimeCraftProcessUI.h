#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Image;
class Text;

/// The panel over a timed station: what it makes, how many crafts are queued, and how far the current one is.
class TimeCraftProcessUI : public Component {
public:
    static void Describe(Fields<TimeCraftProcessUI>& fields);

    /// Sets the icon and empties the bar, but does not write the count.
    void Init(ResourceType resource, int startCount);
    void UpdateCount(int count);
    void DoFillImage(float targetValue, float time);
    void ResetFillImage();
    void Show() { TweenPresence(1); }
    void Hide() { TweenPresence(0); }

private:
    void OnCreate() override { Hide(); }
    void TweenPresence(float end);

    Ref<CanvasGroup> content;
    Ref<Image> productionFillImage;
    Ref<Image> craftResourceImage;
    Ref<Text> craftCountText;
    ResourceType resourceType{};
    int resourceCount = 0;
};

}  // namespace scrap
