#pragma once

#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"
#include "transport/taxi/TaxiType.h"
#include "world/LocationKey.h"

namespace scrap {

class PlayerController;
class SceneController;
class TaxiDestanationPointBase;

/// Knows the stops of each route and hands a ride from one to the next. It outlives the locations, so it is also
/// the one that lets the player out of a ride that cannot be finished.
class TaxiMovePathController : public Component, public ISingletonObject {
public:
    using TaxiType = scrap::TaxiType;

    static void Describe(Fields<TaxiMovePathController>& fields);

    void OnSingletonCreate() override { allTaxiPath.Clear(); }

    void AddTaxiPoint(TaxiType taxiType, int pointIndex, TaxiDestanationPointBase& point);
    void ClearNullTaxiPathPoint();
    /// The first registered stop with a greater index, leaving out those on closed tiles; empty when there is none.
    Ref<TaxiDestanationPointBase> NextPoint(TaxiType taxiType, int pointIndex) const;
    /// Sends the taxi on to the next stop, waiting for it while a location loads.
    RoutineHandle MoveToPoint(TaxiType curPointTaxiType, int curPointPathIndex);

    /// Hides the player and takes his control.
    void BeginRide(TaxiDestanationPointBase& from);
    /// Shows him and gives it back.
    void EndRide();
    /// Not during another ride, a load or a death.
    bool CanBeginRide() const;

private:
    struct RoutePoint {
        Ref<TaxiDestanationPointBase> point;
        int index = 0;
    };

    void Start() override;
    Routine FindNextPoint(TaxiType taxiType, int pointIndex);
    /// Only shows the player: the load or the respawn that came between places him and gives control.
    void CutRideShort();

    void Point_OnNewLocationLoad(LocationKey key);
    void Point_OnDestroyed(TaxiDestanationPointBase& point);
    void SceneController_OnLocationLoadStart();

    Table<TaxiType, std::vector<RoutePoint>> allTaxiPath;
    Ref<SceneController> sceneController;
    Ref<PlayerController> playerController;
    /// The stop that plays the ride's departure or arrival now.
    Ref<TaxiDestanationPointBase> curPoint;
    RoutineHandle searchRoutine;
    bool isRiding = false;
    bool isStartingOwnLoad = false;
};

}  // namespace scrap
