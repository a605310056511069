#pragma once

#include "engine/scene/SceneEvent.h"
#include "transport/cart/SomeHeavyItem.h"

namespace scrap {

/// A place that takes one heavy item of its kind off a cart.
class HeavyItemPlace : public Component {
public:
    static void Describe(Fields<HeavyItemPlace>& fields);

    bool IsCanPlaceItem(HeavyResourceType type) const { return !heavyItem && type == itemType; }
    void SetHeavyItem(SomeHeavyItem& item);
    RoutineHandle MoveHeavyItemAnimation() { return heavyItem->JumpIntoSlot(); }

private:
    HeavyResourceType itemType = HeavyResourceType::TestResource;
    Ref<Object> itemPlace;
    Ref<SomeHeavyItem> heavyItem;
    SceneEvent OnHeavyItemPlaced;
};

}  // namespace scrap
