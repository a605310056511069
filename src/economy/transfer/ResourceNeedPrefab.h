#pragma once

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"

namespace scrap {

class Image;
class Text;

/// One row of a cost list: a resource's icon and the amount.
class ResourceNeedPrefab : public Component {
public:
    static void Describe(Fields<ResourceNeedPrefab>& fields);

    /// Transparent black leaves the amount in the colour that it has.
    void Setup(ResourceType type, int count, Color resourceCountColor = Colors::clear);

private:
    Ref<Image> resourceImage;
    Ref<Text> resourceText;
};

}  // namespace scrap
