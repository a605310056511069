#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "engine/core/Color.h"
#include "engine/scene/Prefab.h"
#include "framework/panels/AnchoredPanel.h"

namespace scrap {

class Button;

/// The cost and the buy button of the hire spot at which the player stands, as they are when he steps up to it.
class HireZuvoCharacterUI : public AnchoredPanel {
public:
    static void Describe(Fields<HireZuvoCharacterUI>& fields);

private:
    void Start() override;
    void Hub_OnHireZuvoAreaEnter(const ResourceTable& cost, Ref<Object> anchor, Action buy);

    Prefab resourceNeedPrefab;
    Ref<Object> resourceNeedParent;
    Ref<Button> buyButton;
    Color noResourceColor;
    Action onBuyAction;
};

}  // namespace scrap
