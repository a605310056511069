#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"

namespace scrap {

class Image;
class Text;

/// One row of the inventory panel. It pops in while its amount is above 0 and the panel lets it.
class FastResourceUIPart : public Component {
public:
    static void Describe(Fields<FastResourceUIPart>& fields);

    void Setup(ResourceType type, int count);
    void UpdateCount(int value);
    void CheckToShow(int value);
    void Show();
    void Hide();

    /// Whether the panel's present mode has a place for it.
    bool IsCanShow = false;

private:
    void ScaleTo(float end, Ease ease);

    Ref<Image> resourceImage;
    Ref<Text> countText;
    std::string countTextFormat = "{0}";
    bool isShowed = false;
};

}  // namespace scrap
