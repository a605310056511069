#pragma once

#include "engine/scene/Prefab.h"

namespace scrap {

/// A template for what comes and goes all the time, such as projectiles. An instance that is switched off waits
/// for its next use with only its pose renewed, so keep no reference to it past that moment.
/// Content writes it as it writes a `Prefab`.
class ReusedPrefab {
public:
    ReusedPrefab() = default;
    explicit ReusedPrefab(Prefab source) : prefab(std::move(source)) {}

    /// Switches on a waiting instance, or makes one when all are in use.
    Object& Take(Vector3 position, Quaternion rotation, Object* parent = nullptr);

    void Read(const Json& json, ReadContext& context) { prefab.Read(json, context); }
    Json Write(WriteMode mode) const { return prefab.Write(mode); }

private:
    Prefab prefab;
    std::vector<Ref<Object>> instances;
    Vector3 authoredScale{1};
};

}  // namespace scrap
