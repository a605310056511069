#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class CanvasGroup;
class Image;
class Text;

/// One row of the need bubble: a resource, the amount delivered and the amount needed.
class BlockerInfoResourceNeedUIPart : public Component {
public:
    static void Describe(Fields<BlockerInfoResourceNeedUIPart>& fields);

    void Initialization(ResourceType resourceType, int count, bool isForLongSymbols);
    void UpdateCount(int count, bool isForLongSymbols);

private:
    std::string CountText(int count, bool isForLongSymbols) const;

    Ref<Image> resourceImage;
    Ref<Text> curCountText;
    Ref<Text> maxCountText;
    std::string countTextFormat = "{0}";
    int curCount = 0;
    int maxCount = 0;
};

/// The bubble over a paid place that lists what the place wants (prefabs/blockers/bubble).
class BlockerInfoUI : public Component {
public:
    static void Describe(Fields<BlockerInfoUI>& fields);

    void Initialization(const ResourceTable& cost) { SetupResourcesUI(cost); }
    /// Rebuilds the rows in the table's order, each with nothing delivered.
    void SetupResourcesUI(const ResourceTable& openCost);
    /// Shakes, and shows `count` as the amount delivered. A type without a row is ignored.
    void UpdateResourcesUI(ResourceType type, int count);
    /// The same for every entry.
    void UpdateResourcesUI(const ResourceTable& delivered);
    void DestroyAllPaths();

    void Show(float time);
    void Hide(float time);
    void HideImmediatly();
    void UIShakeAnimation();

    CanvasGroup& Content() const { return *content; }

private:
    /// Ends the running scale tweens and the fade.
    Object& SettledPanel();

    Ref<CanvasGroup> content;
    Ref<Object> resourceNeedParrent;
    Prefab resourceNeedTemplate;
    /// Writes 1500 as "1.5k".
    bool isForLongSymbols = false;
    Table<ResourceType, Ref<BlockerInfoResourceNeedUIPart>> resourcesNeedUIParts;
};

}  // namespace scrap
