#pragma once

#include "engine/scene/Prefab.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// Templates for callers that have no fields of their own in content.
class PrefabHolder : public Asset, public ISingletonObject {
public:
    static void Describe(Fields<PrefabHolder>& fields);

    Prefab fishRodModel;
};

}  // namespace scrap
