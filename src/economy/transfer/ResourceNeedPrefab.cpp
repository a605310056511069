/*
 * Fills one row with an icon and a shortened amount; it keeps neither value, so a changed cost
 * needs another Setup().
 */
#include "economy/transfer/ResourceNeedPrefab.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Extensions.h"

namespace scrap {

REGISTER_TYPE(ResourceNeedPrefab);

void ResourceNeedPrefab::Describe(Fields<ResourceNeedPrefab>& fields) { FIELDS(resourceImage, resourceText); }

void ResourceNeedPrefab::Setup(ResourceType type, int count, Color resourceCountColor) {
    resourceText->SetText(FormatIntToBigNumber(count));
    resourceImage->SetSprite(IconOf(type));
    // The clear colour serves as "none given", so a row can't be made transparent black this way.
    if (resourceCountColor != Colors::clear) resourceText->SetColor(resourceCountColor);
}

}  // namespace scrap
