/*
 * Declares the panel that presents a workbench's small and big offer. It keeps no reference to the
 * bench, just the two actions from the latest enter event.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/panels/AnchoredPanel.h"

namespace scrap {

class Button;
class Image;
class PlayerController;
class ResourcesCraftTable;
class Text;

/// The panel over a workbench, with its two offers.
class CraftWorkbenchUI : public AnchoredPanel {
public:
    static void Describe(Fields<CraftWorkbenchUI>& fields);

private:
    void Start() override;
    void Instance_OnCraftAreaEnter(Ref<PlayerController> player, Ref<ResourcesCraftTable> craftTable, int maxCraftCount,
                                   int smallCraftCount, Ref<Object> anchor, Action buySmall, Action buyMax);
    void Instance_OnCraftAreaExit();
    // Needs an enter event first, which sets the callback.
    void OnBuy1ButtonClick() { buy1ButtonCallback(); }
    void OnBuyMaxButtonClick() { buyMaxButtonCallback(); }
    void Setup(const ResourcesCraftTable& resourcesCraftTable, int maxBuyCount, int smallBuyCount);

    // Lists, because one icon can appear in several places; Setup gives every image in a list the
    // same sprite.
    std::vector<Ref<Image>> inResourceImages;
    std::vector<Ref<Image>> outResourseImages;
    Ref<Text> inResourceSmallText;
    Ref<Text> outResourseSmallText;
    Ref<Text> inResourceBigText;
    Ref<Text> outResourseBigText;
    Ref<Button> buySmallButton;
    Ref<Button> buyBigButton;
    // Colours the big offer's price when not even one craft is affordable.
    Color noResourceColor;

    Action buy1ButtonCallback;
    Action buyMaxButtonCallback;
};

}  // namespace scrap
