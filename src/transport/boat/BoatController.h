#pragma once

#include "engine/core/RunLocal.h"
#include "transport/boat/BoatDataController.h"
#include "transport/vehicle/Vehicle.h"

namespace scrap {

class BoatMoveController;
class BoxCollider;

/// A boat that the player can steer. He boards and leaves it at a dock.
class BoatController : public Vehicle {
public:
    static void Describe(Fields<BoatController>& fields);

    /// Raised with true when the player boards any boat, and with false when he leaves it.
    static Event<bool, Ref<BoatController>>& OnBoatUse() {
        struct BoatUse : Event<bool, Ref<BoatController>> {};
        return RunLocal<BoatUse>();
    }

    /// Called by its home dock. It leaves the boat hidden.
    void Init();
    void OnMountButtonClick();
    void OnDismountButtonClick();

    /// Already false while the player hops ashore.
    bool IsMounted = false;

private:
    RideSounds Sounds() const override { return {"sounds/splash", "sounds/engine"}; }
    void ThrowOff() override;

    void Mount();
    void Dismount();
    bool IsPlayerAboard() const;
    void AddColliderToPlayer();
    Routine PlayerRotationControll();

    BoatType boatType = BoatType::None;
    Ref<BoxCollider> triggerCollider;
    Ref<Object> mountPosition;
    Ref<BoatMoveController> boatMoveController;
    /// Lets zones notice the seated player as far as the boat reaches.
    Ref<BoxCollider> playerTriggerCollider;
    RoutineHandle reseatRoutine;
};

}  // namespace scrap
