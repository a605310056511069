/*
 * Switches the map screen between its main panel and the panel of a lost attack, and takes the
 * loss out of the saved region. A loss is either shown at once or held in `lossWaiting` until the
 * map is opened. Closing the map runs the stored callback, which is given up before it is called.
 */
#include "regions/map/MapContentUI.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/OzrikApp.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Singleton.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/map/OpenMapButton.h"
#include "regions/region/RegionDataController.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationData.h"

namespace scrap {
namespace {

constexpr float fadeTime = 1;

void Switch(CanvasGroup& panel, bool isOn) {
    panel.KillTweens();
    panel.TweenAlpha(isOn ? 1 : 0, fadeTime);
    // Input changes at once and not at the end of the fade, so a panel fading out no longer takes
    // presses.
    panel.SetInput(isOn);
}

}  // namespace

REGISTER_TYPE(MapContentUI);

void MapContentUI::Describe(Fields<MapContentUI>& fields) {
    FIELDS(closeButton, openMapButton, mainContent, loseContent, itemsImages, itemsCount, locationNameText,
           closeLoseButton);
}

void MapContentUI::Start() {
    closeButton->OnClick.Subscribe(this, &MapContentUI::HideMap);
    closeLoseButton->OnClick.Subscribe(this, &MapContentUI::HideLiseUI);
    UIController& hub = Singleton::GetSingleton<UIController>();
    hub.OnAddDeathDropCallback.Subscribe(this, &MapContentUI::AddCallback);
    hub.OnCloseMap.Subscribe(this, &MapContentUI::HideMap);
    hub.OnAttackRegionLose.Subscribe(this, &MapContentUI::ShowFail);
    hub.OnOpenMapButtonClick.Subscribe(this, [this] {
        // Clears the flag while reading it, so one loss is shown at one opening only.
        if (std::exchange(lossWaiting, false)) ShowLoss();
    });
    // A loss fading out is gone before the loading screen comes over it.
    Singleton::GetSingleton<SceneController>().OnLocationLoadStartEvent.Subscribe(this, [this](LocationKey) {
        loseContent->KillTweens();
        loseContent->SetAlpha(0);
        loseContent->SetInput(false);
    });
    mainContent->SetAlpha(1);
    loseContent->SetInput(false);
}

// Stores the new callback and then runs the one it replaces, so that a callback still waiting is
// not lost.
void MapContentUI::AddCallback(Action onClosed) { std::exchange(callback, std::move(onClosed))(); }

void MapContentUI::HideMap() {
    openMapButton->HideMap();
    // The field is emptied before the call, so the callback may store a new one, and a second
    // closing does not repeat it.
    std::exchange(callback, {})();
}

void MapContentUI::HideLiseUI() {
    Singleton::GetSingleton<UIController>().InvokeOnCloseMap();
    Switch(*loseContent, false);
    Switch(*mainContent, true);
}

void MapContentUI::ShowLoss() {
    Switch(*loseContent, true);
    Switch(*mainContent, false);
}

void MapContentUI::ShowFail() {
    // The map opens once a load under way has ended, and the loss comes with it, not under the loading screen.
    if (OzrikApp::GameConfig().IsMapEnabled != 0) {
        lossWaiting = true;
    } else {
        ShowLoss();
    }
    const LocationKey lost = Singleton::GetSingleton<RegionAttackController>().CurAttackRegion.second;
    locationNameText->SetText(Singleton::GetSingleton<LocationData>().GetLocationSettings(lost).locationName);
    // Clears what an earlier loss has shown, as `TakeHalf` switches on only the slots it fills.
    for (const auto& slot : itemsImages) SetInactive(*slot);

    auto& regions = Singleton::GetSingleton<RegionDataController>();
    // A copy, so removing the other locations does not touch the controller's own list; the change
    // reaches it through `SaveRegionsData`.
    auto records = regions.GetAllRegions().regionDataList;
    std::erase_if(records, [&](const auto& record) { return record.location != lost; });
    if (records.empty()) return;
    auto& record = records.back();
    record.resourceData.SetResource(TakeHalf(record.resourceData.GetResource()));
    regions.SaveRegionsData(record);
}

// Works on its own copy of the stock and returns what is left, filling the slots on the way.
ResourceTable MapContentUI::TakeHalf(ResourceTable stock) {
    int slot = 0;
    for (auto& [type, amount] : stock) {
        // A resource for which no slot is left is not halved either, so the player loses only what
        // the panel shows.
        if (slot == Count(itemsImages)) break;
        if (amount <= 0 || !IsDefined(type)) continue;
        // Rounds down in the player's favour: of 7 he loses 3 and keeps 4.
        const int loss = amount / 2;
        amount -= loss;
        SetActive(*itemsImages[slot]);
        itemsImages[slot]->SetSprite(IconOf(type));
        // There must be a text for each image used, as `at` throws when the index is out of range.
        itemsCount.at(slot)->SetText(Format("-{0}", loss));
        ++slot;
    }
    return stock;
}

}  // namespace scrap
