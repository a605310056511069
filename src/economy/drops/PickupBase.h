#pragma once

#include "economy/catalogue/ResourceType.h"
#include "economy/drops/LeapingPickup.h"

namespace scrap {

/// A resource that lies on the ground, and shows a counter when it is picked up.
class PickupBase : public LeapingPickup {
public:
    static void Describe(Fields<PickupBase>& fields);

protected:
    /// It has reached the player, and the counter shows.
    virtual void OnCollected() {}

    ResourceType dropResource{};
    int dropResourceCount = 0;

private:
    void OnReachPlayer() override;

    Prefab resourceDropCounter;
};

}  // namespace scrap
