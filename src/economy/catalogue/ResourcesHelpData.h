#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Asset.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// The icon and the model of every resource.
class ResourcesHelpData : public Asset, public ISingletonObject {
public:
    using SavedResourceData = scrap::SavedResourceData;

    struct ResourceData {
        static void Describe(Fields<ResourceData>& fields);

        Sprite resourceSprite;
        Prefab resourceModelPrefab;
    };

    static void Describe(Fields<ResourcesHelpData>& fields);

    /// Throws for a type without an entry.
    const ResourceData& GetResourceData(ResourceType type) const { return data.At(type); }

private:
    Table<ResourceType, ResourceData> data;
};

/// The registered catalogue's icon for a resource.
const Sprite& IconOf(ResourceType type);

}  // namespace scrap
