#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Image;
class Text;

/// The panel over a pressure plate that compares the weight on it with the weight that it wants.
class PressurePlateUI : public Component {
public:
    static void Describe(Fields<PressurePlateUI>& fields);

    void UpdateWeight(float curWeight, float maxWeight);
    void ShowUI() { FadeTo(1); }
    void HideUI() { FadeTo(0); }

private:
    void FadeTo(float alpha);

    Ref<CanvasGroup> content;
    Ref<Text> weightText;
    Ref<Image> weightImage;
    std::string weightTextFormat = "{0}/{1}";
    Color weightTextDoneColor;
};

}  // namespace scrap
