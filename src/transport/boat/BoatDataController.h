#pragma once

#include "engine/core/Table.h"
#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

class BoatController;

NAMED_ENUM(BoatType, None = 0, ChinaTown_1 = 10);

/// The boats of the loaded location, one of each kind.
class BoatDataController : public Component, public ISingletonObject {
public:
    using BoatType = scrap::BoatType;

    void OnSingletonCreate() override {}

    /// Replaces an earlier boat of the kind, and hides the new one.
    void RegisterBoat(BoatType boatType, BoatController& boatController);
    Ref<BoatController> GetBoat(BoatType type) const { return loadedBoats.GetOr(type); }
    /// The boat that comes when called from `pos`: the farthest one.
    Ref<BoatController> GetBoat(Vector3 pos) const;

private:
    void ClearNull();

    Table<BoatType, Ref<BoatController>> loadedBoats;
};

}  // namespace scrap
