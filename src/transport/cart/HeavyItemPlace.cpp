/*
 * Binds a heavy item to its place: the stored reference turns further items away, and the event
 * fires only after the item is attached.
 */
#include "transport/cart/HeavyItemPlace.h"

namespace scrap {

REGISTER_TYPE(HeavyItemPlace);

void HeavyItemPlace::Describe(Fields<HeavyItemPlace>& fields) {
    FIELDS(itemType, itemPlace, OnHeavyItemPlaced);
    INSPECT(heavyItem);
}

void HeavyItemPlace::SetHeavyItem(SomeHeavyItem& item) {
    heavyItem = item;
    item.AttachTo(*itemPlace);
    OnHeavyItemPlaced.Invoke();
}

}  // namespace scrap
