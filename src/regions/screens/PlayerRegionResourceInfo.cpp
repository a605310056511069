/*
 * Shows a region's stock as a panel that follows an anchor, with one row per resource type. The
 * hub hands over the anchor, the starting amounts and the region; from then on the region's own
 * add and remove events update the rows. Each row keeps its amount and scales itself in or out,
 * while the panel fades according to whether any row still has stock. Rows are made on first need
 * and kept for later regions.
 */
#include "regions/screens/PlayerRegionResourceInfo.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "framework/panels/PanelFade.h"
#include "regions/region/RegionController.h"

namespace scrap {
namespace {

constexpr float rowScaleTime = 0.5f;
constexpr float fadeTime = 0.5f;

}  // namespace

REGISTER_TYPE(RegionResourceVisualizePart);
REGISTER_TYPE(PlayerRegionResourceInfo);

void RegionResourceVisualizePart::Describe(Fields<RegionResourceVisualizePart>& fields) {
    FIELDS(resourceImage, resourceText, countTextFormat);
    INSPECT(count);
}

void RegionResourceVisualizePart::Initialization(ResourceType resourceType, int amount) {
    UpdateCount(amount);
    resourceImage->SetSprite(IconOf(resourceType));
}

// The amount replaces the old one: a row at 5 that gets 8 shows 8. It is stored before IsEmpty is
// asked, which counts a negative amount as empty too.
void RegionResourceVisualizePart::UpdateCount(int amount) {
    count = amount;
    resourceText->SetText(Format(countTextFormat, count));
    if (IsEmpty()) {
        Hide();
    } else {
        Show();
    }
}

void RegionResourceVisualizePart::FastHide() {
    count = 0;
    // A scaling still under way would otherwise go on and overwrite the zero scale.
    GetObject().KillTweens();
    GetObject().SetLocalScale(0);
}

void RegionResourceVisualizePart::ScaleTo(float scale, Ease ease) {
    Rect& list = Rect::Of(*GetObject().Parent());
    // The list is laid out anew as the tween advances, so the neighbouring rows close up or make
    // room while this one changes size.
    GetObject().TweenScale(scale, rowScaleTime).SetEase(ease).OnUpdate(&list, &Rect::RebuildLayout);
}

void PlayerRegionResourceInfo::Describe(Fields<PlayerRegionResourceInfo>& fields) {
    FIELDS(content, regionResourceVisualizePart, regionResourceVisualizePartParrent);
    INSPECT(showed);
}

void PlayerRegionResourceInfo::Start() {
    auto& hub = Singleton::GetSingleton<UIController>();
    hub.OnRegionShowResources.Subscribe(this, &PlayerRegionResourceInfo::Initialization);
    hub.OnRegionHideResources.Subscribe(this, &PlayerRegionResourceInfo::Hub_OnRegionHideResources);
    // A region's banner takes the middle of the screen, where the panel would stand in its way.
    hub.OnAttackRegionWin.Subscribe(this, &PlayerRegionResourceInfo::Hub_OnRegionHideResources);
    hub.OnRegionCatched.Subscribe(this, &PlayerRegionResourceInfo::Hub_OnRegionHideResources);
}

void PlayerRegionResourceInfo::Initialization(Ref<Object> anchor, const ResourceTable& resources,
                                              Ref<RegionController> regionController) {
    // Must come before region is replaced, as it unsubscribes from the region still stored there.
    StopListening();
    region = regionController;
    region->OnResourceAdd.Subscribe(this, &PlayerRegionResourceInfo::AddResource);
    region->OnResourceRemove.Subscribe(this, &PlayerRegionResourceInfo::ResourceRemoved);
    uiPosition = anchor;
    // Rows outlive a region, so a type that the new stock does not list would keep the last
    // region's amount.
    for (const auto& [type, row] : uiParts) row->FastHide();
    for (const auto& [type, amount] : resources) RowOf(type).UpdateCount(amount);
    // A header over nothing says nothing; the panel comes up with the first delivery instead.
    ShowWhileStocked();
}

void PlayerRegionResourceInfo::Hub_OnRegionHideResources() {
    // Or the next delivery would bring the panel up wherever the player is.
    StopListening();
    Hide();
}

void PlayerRegionResourceInfo::StopListening() {
    if (!region) return;
    region->OnResourceAdd.Unsubscribe(this);
    region->OnResourceRemove.Unsubscribe(this);
}

void PlayerRegionResourceInfo::AddResource(ResourceType type, int count) {
    RowOf(type).UpdateCount(count);
    ShowWhileStocked();
}

void PlayerRegionResourceInfo::ShowWhileStocked() {
    // With no rows yet all_of is true, so an empty table hides the panel too.
    if (std::ranges::all_of(uiParts, [](const auto& entry) { return entry.second->IsEmpty(); })) {
        Hide();
    } else {
        Show();
    }
}

void PlayerRegionResourceInfo::ResourceRemoved(ResourceType type, int count) {
    // The count is what remains, so a removal is handled like a delivery. A type without a row is
    // skipped, since RowOf would make one just to show nothing.
    if (uiParts.Contains(type)) AddResource(type, count);
}

RegionResourceVisualizePart& PlayerRegionResourceInfo::RowOf(ResourceType type) {
    Ref<RegionResourceVisualizePart>& row = uiParts[type];
    if (!row) {
        Object* list = regionResourceVisualizePartParrent.Get();
        row = regionResourceVisualizePart.InstantiateAs<RegionResourceVisualizePart>(list);
        row->Initialization(type, 0);
    }
    return *row;
}

void PlayerRegionResourceInfo::Show() {
    if (std::exchange(showed, true)) return;
    SetActive(*content);
    Rect::Of(content->GetObject()).Follow(uiPosition);
    FadePanelIn(*content, fadeTime);
}

void PlayerRegionResourceInfo::Hide() {
    if (!std::exchange(showed, false)) return;
    // Handed to the fade instead of run here, so that the panel stays active and keeps its anchor
    // until the fade runs it.
    const Action switchOff(this, [this] {
        Rect::Of(content->GetObject()).StopFollowing();
        uiPosition = {};
        SetInactive(*content);
    });
    FadePanelOut(*content, fadeTime, switchOff);
}

}  // namespace scrap
