#pragma once

#include "transport/taxi/TaxiType.h"
#include "world/LocationKey.h"
#include "world/buildup/DropInPart.h"

namespace scrap {

class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class PlayerController;
class TaxiModelController;
class TaxiMovePathController;

/// A stop of a taxi route, with its car and its seat zone. The car drives along the stop's +Z.
class TaxiDestanationPointBase : public DropInPart {
public:
    static void Describe(Fields<TaxiDestanationPointBase>& fields);

    /// Plays the arrival: the car drives in, and then the player steps out.
    virtual void MoveToPoint();
    /// Plays the departure.
    virtual void MoveFromPoint() = 0;
    /// Drops what is left of a ride that was cut short, and stands ready again.
    virtual void CancelRide();
    /// Takes the place of a wait that is running.
    RoutineHandle WaitToMove(float waitTime, Action OnWaitEndCallback);

    bool IsOnOpenTile() const { return isOnOpenTile; }
    bool LeadsTo(LocationKey key) const { return isLoadNewLocation && loadLocationKey == key; }
    InteractableAreaHelper& Seat() const { return *interactableArea; }
    /// Where the player steps out.
    const Object& PlayerSpawnPoint() const { return *playerSpawnPoint; }

    /// An arrival here has ended.
    Event<TaxiType, int> OnMovedToPoint;
    /// A second into a departure from here.
    Event<TaxiType, int> OnMoveFromPoint;
    Event<LocationKey> OnNewLocationLoad;
    Event<TaxiDestanationPointBase&> OnDestroyed;

protected:
    virtual void Init();
    /// The player has entered the seat zone, or left it.
    virtual void OnSeatEnter() {}
    virtual void OnSeatLeave() {}
    /// The drive-in is over and the player has stepped out.
    virtual void OnArrived() = 0;

    Object& Car() const;
    Tween DriveOff();

    TaxiType destanationPointTaxiType{};
    /// Rides go towards higher ones.
    int destanationPointIndex = 0;
    Ref<InteractableAreaHelper> interactableArea;
    float sitDelay = 0.1f;
    bool isLoadNewLocation = false;
    LocationKey loadLocationKey{};
    Ref<TaxiModelController> taxiModelController;

    Ref<PlayerController> playerController;
    Ref<TaxiMovePathController> taxiPathHolder;
    RoutineHandle waitToMoveRoutine;

private:
    void Start() override { Init(); }
    void OnDestroy() override { OnDestroyed(*this); }
    void SetUsable(bool isUsable) override { isOnOpenTile = isUsable; }

    Routine WaitAndCall(float waitTime, Action callback);
    void EndArrival();
    void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);

    Ref<Object> playerSpawnPoint;
    Vector3 taxiModelStartPosition{0};
    bool isOnOpenTile = true;
};

}  // namespace scrap
