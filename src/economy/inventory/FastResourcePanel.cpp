/*
 * Mirrors the player's inventory as rows and switches between a short list and the full one.
 * Inventory events bring new amounts to UpdateRow, while the end of a location load sets which
 * rows lead and how many make up the short list. Membership of that list is read from the sibling
 * index, so rows have to come first and the two buttons last. Opening the full list starts a
 * countdown that leads back to the short one.
 */
#include "economy/inventory/FastResourcePanel.h"

#include "economy/catalogue/LocationResourceData.h"
#include "economy/inventory/FastResourceUIPart.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/panels/PanelFade.h"
#include "player/character/PlayerController.h"
#include "world/loading/SceneController.h"

namespace scrap {

REGISTER_TYPE(FastResourcePanel);

void FastResourcePanel::Describe(Fields<FastResourcePanel>& fields) {
    FIELDS(fastResourceContent, fastResourceUIPart, fastResourceUIPartParrent, openFullInventoryButton,
           closeFullInventoryButton, scrollRect, viewportBG, autoCloseFullInventoryTimeout);
    ACTIONS(Show, Hide);
}

void FastResourcePanel::OnCreate() {
    Singleton::GetSingleton<SceneController>().OnLocationLoadEndEvent.Subscribe(
        this, &FastResourcePanel::SceneController_OnLocationLoadEndEvent);
}

void FastResourcePanel::Initialization() {
    playerInventory = Singleton::GetSingleton<PlayerController>().inventoryDataHolder;
    playerInventory->OnResourceAdd.Subscribe(this, &FastResourcePanel::PlayerInventoryData_OnResourceAdd);
    playerInventory->OnResourceRemove.Subscribe(this, &FastResourcePanel::PlayerInventoryData_OnResourceRemove);
    openFullInventoryButton->OnClick.Subscribe(this, &FastResourcePanel::ShowFullInventory);
    closeFullInventoryButton->OnClick.Subscribe(this, &FastResourcePanel::HideFullInventory);
    scrollRect->OnValueChanged.Subscribe(this, &FastResourcePanel::OnPlayerScroll);

    // The subscriptions report only later changes, so the amounts already held are replayed
    // through the add handler, which also creates their rows.
    for (const auto& [type, amount] : playerInventory->GetAllResource()) {
        PlayerInventoryData_OnResourceAdd(type, amount);
    }
    // Until a location has set the short list its length is 0, and then this hides every row.
    HideFullInventory();
}

// The two lists

void FastResourcePanel::ShowFullInventory() {
    SetFullMode(true);
    for (const auto& [type, row] : uiParts) {
        if (playerInventory->GetResource(type) <= 0) continue;
        // The permission has to come first, because Show returns at once while IsCanShow is false.
        row->IsCanShow = true;
        row->Show();
    }
    // SetFullMode has already stopped an earlier countdown, so this one starts with the full
    // timeout.
    waitToAutoHideInventoryTime = autoCloseFullInventoryTimeout;
    waitForAutoHideFullInventoryRoutine = StartRoutine(WaitForAutoHideFullInventory());
}

void FastResourcePanel::HideFullInventory() {
    constexpr float scrollBackTime = 0.5f;
    SetFullMode(false);
    scrollRect->TweenScrollPosition(0, scrollBackTime);
    waitToAutoHideInventoryTime = 0;
    for (const auto& [type, row] : uiParts) {
        // With a short list of 3, the rows at indices 0 to 2 may show and the row at index 3 is
        // hidden.
        row->IsCanShow = row->GetObject().SiblingIndex() < miniUIShowResourceCount;
        if (row->IsCanShow) {
            // UpdateCount rather than Show, since a place in the short list is not enough: a row
            // whose amount is 0 stays hidden.
            row->UpdateCount(playerInventory->GetResource(type));
        } else {
            row->Hide();
        }
    }
}

void FastResourcePanel::SetFullMode(bool isFull) {
    closeFullInventoryButton->GetObject().SetActive(isFull);
    openFullInventoryButton->GetObject().SetActive(!isFull);
    scrollRect->SetScrollable(isFull);
    viewportBG->SetBlocksRays(isFull);
    // Each change of mode ends the running countdown; otherwise two routines could draw on the
    // same timer and close the list too early.
    waitForAutoHideFullInventoryRoutine.Stop();
    MoveButtonsToEnd();
}

// Counts down frame by frame in a field, so that OnPlayerScroll can refill it. With a timeout of
// 10, a scroll after 8 seconds leaves 10 more, not 2.
Routine FastResourcePanel::WaitForAutoHideFullInventory() {
    while (waitToAutoHideInventoryTime > 0) {
        co_await NextFrame();
        waitToAutoHideInventoryTime -= Time::Delta();
    }
    HideFullInventory();
}

void FastResourcePanel::SceneController_OnLocationLoadEndEvent(LocationKey locationKey) {
    scrollRect->SetScrollPosition(0);
    std::vector<ResourceType> order;
    for (const auto& setting : Singleton::GetSingleton<LocationResourceData>().GetSettings(locationKey)) {
        order.push_back(setting.resourceType);
    }
    SetupMiniUIResources(order);
}

void FastResourcePanel::SetupMiniUIResources(const std::vector<ResourceType>& order) {
    miniUIShowResourceCount = Count(order);
    // Going upwards keeps the rows already placed: each later one comes from behind them and
    // pushes back only what follows it.
    for (int index = 0; index < Count(order); ++index) {
        SpawnResourcesPanel(order[index]);
        uiParts.At(order[index])->GetObject().SetSiblingIndex(index);
    }
    HideFullInventory();
}

// Rows

void FastResourcePanel::SpawnResourcesPanel(ResourceType type) {
    // A save from a later version may hold types that have no icon here.
    if (uiParts.Contains(type) || !IsDefined(type)) return;
    auto& row = fastResourceUIPart.InstantiateAs<FastResourceUIPart>(fastResourceUIPartParrent.Get());
    row.GetObject().SetName(NameOf(type));
    // With a count of 0 the new row stays unshown until UpdateRow brings an amount above 0.
    row.Setup(type, 0);
    uiParts[type] = row;
    MoveButtonsToEnd();
}

// Runs after each spawn and mode change. A button left among the rows would shift the indices that
// HideFullInventory compares with the length of the short list.
void FastResourcePanel::MoveButtonsToEnd() const {
    const int end = Count(fastResourceUIPartParrent->Children());
    openFullInventoryButton->GetObject().SetSiblingIndex(end);
    closeFullInventoryButton->GetObject().SetSiblingIndex(end);
}

// `amount` is the new total, not the difference, so it can go straight into the row.
void FastResourcePanel::PlayerInventoryData_OnResourceAdd(ResourceType type, int amount) {
    SpawnResourcesPanel(type);
    UpdateRow(type, amount);
}

void FastResourcePanel::PlayerInventoryData_OnResourceRemove(ResourceType type, int amount) { UpdateRow(type, amount); }

void FastResourcePanel::UpdateRow(ResourceType type, int amount) {
    // Types that IsDefined rejects get no row, so their changes end here.
    if (!uiParts.Contains(type)) return;
    uiParts.At(type)->UpdateCount(amount);
    CheckToShow();
    CheckToShowOpenFullInventoryButton();
}

// Counts amounts rather than entries, as a loaded inventory has an entry of 0 for each resource
// not held. Amounts of 5, 0 and 2 give 2.
int FastResourcePanel::HeldTypeCount() const {
    const auto isHeld = [](const auto& entry) { return entry.second > 0 && IsDefined(entry.first); };
    return static_cast<int>(std::ranges::count_if(playerInventory->GetAllResource(), isHeld));
}

void FastResourcePanel::CheckToShowOpenFullInventoryButton() const {
    // With a short list of 3, the button appears from the fourth held type on.
    openFullInventoryButton->GetObject().SetActive(HeldTypeCount() > miniUIShowResourceCount);
}

void FastResourcePanel::FadeContent(bool isShown) const {
    constexpr float fadeTime = 1;
    FadePanel(*fastResourceContent, isShown ? 1 : 0, fadeTime);
    // Or its unseen button would catch the stick's finger.
    fastResourceContent->SetInput(isShown);
}

}  // namespace scrap
