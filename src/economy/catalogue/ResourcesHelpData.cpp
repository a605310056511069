/*
 * Registers and describes the catalogue of resource icons and models. IconOf goes through the
 * registered singleton, so that must exist before the first call.
 */
#include "economy/catalogue/ResourcesHelpData.h"

#include "framework/registry/Singleton.h"

namespace scrap {

REGISTER_TYPE(ResourcesHelpData);

void ResourcesHelpData::ResourceData::Describe(Fields<ResourceData>& fields) {
    FIELDS(resourceSprite, resourceModelPrefab);
}

void ResourcesHelpData::Describe(Fields<ResourcesHelpData>& fields) { FIELDS(data); }

const Sprite& IconOf(ResourceType type) {
    return Singleton::GetSingleton<ResourcesHelpData>().GetResourceData(type).resourceSprite;
}

}  // namespace scrap
