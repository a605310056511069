#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"

namespace scrap {

class Button;
class CanvasGroup;
class Image;
class OpenMapButton;
class Text;

/// The screen over the world map: its close button, and the panel that tells of a lost defence.
class MapContentUI : public Component {
public:
    static void Describe(Fields<MapContentUI>& fields);

    void HideMap();
    /// Takes the loss from the region's stock, and shows it as the map opens.
    void ShowFail();
    void HideLiseUI();
    /// Runs once when the map next closes, in place of any earlier one.
    /// One that it replaces runs at once, since that still owes the player a drop.
    void AddCallback(Action onClosed);

private:
    void Start() override;
    void ShowLoss();

    /// Halves as many kinds as there are slots to show them.
    ResourceTable TakeHalf(ResourceTable stock);

    Ref<Button> closeButton;
    Ref<OpenMapButton> openMapButton;
    Ref<CanvasGroup> mainContent;
    Ref<CanvasGroup> loseContent;
    std::vector<Ref<Image>> itemsImages;
    std::vector<Ref<Text>> itemsCount;
    Ref<Text> locationNameText;
    Ref<Button> closeLoseButton;
    Action callback;
    bool lossWaiting = false;
};

}  // namespace scrap
