#pragma once

#include "economy/drops/DropTableData.h"
#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// Draws resources from drop tables.
class DropGenerator : public Component, public ISingletonObject {
public:
    /// One type, by weight; `Gold` when nothing in the table can drop.
    ResourceType GenerateDrop(const DropTableData& data) const;
};

}  // namespace scrap
