#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class CanvasGroup;
class Image;
class RegionController;
class Text;

/// One resource of a region's stock. It shrinks away when none is left.
class RegionResourceVisualizePart : public Component {
public:
    static void Describe(Fields<RegionResourceVisualizePart>& fields);

    void Initialization(ResourceType resourceType, int amount);
    void UpdateCount(int amount);
    void Show() { ScaleTo(1, Ease::OutBack); }
    void Hide() { ScaleTo(0, Ease::InBack); }
    /// Also forgets its amount, which may be of another region.
    void FastHide();
    bool IsEmpty() const { return count <= 0; }

private:
    void ScaleTo(float scale, Ease ease);

    Ref<Image> resourceImage;
    Ref<Text> resourceText;
    std::string countTextFormat;
    int count = 0;
};

/// Hangs over a region's base while the player collects there, and counts the stock down.
class PlayerRegionResourceInfo : public Component {
public:
    static void Describe(Fields<PlayerRegionResourceInfo>& fields);

private:
    void Start() override;
    void Initialization(Ref<Object> anchor, const ResourceTable& resources, Ref<RegionController> regionController);
    void Hub_OnRegionHideResources();
    void StopListening();

    void AddResource(ResourceType type, int count);
    void ResourceRemoved(ResourceType type, int count);
    /// Shown while any row has something to show.
    void ShowWhileStocked();
    RegionResourceVisualizePart& RowOf(ResourceType type);
    void Show();
    void Hide();

    Ref<CanvasGroup> content;
    Prefab regionResourceVisualizePart;
    /// Its first child is the header.
    Ref<Object> regionResourceVisualizePartParrent;

    Ref<Object> uiPosition;
    Ref<RegionController> region;
    Table<ResourceType, Ref<RegionResourceVisualizePart>> uiParts;
    bool showed = false;
};

}  // namespace scrap
