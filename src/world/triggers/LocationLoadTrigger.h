#pragma once

#include "engine/scene/Component.h"
#include "world/LocationKey.h"
#include "world/tiles/LocationData.h"

namespace scrap {

class Image;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class Text;

/// The way into another location: a bar fills while the player stands in the zone, and then that location loads.
class LocationLoadTrigger : public Component {
public:
    static void Describe(Fields<LocationLoadTrigger>& fields);

    virtual RoutineHandle WaitAndLoad();
    /// Drains the bar. A load that has begun goes on.
    void StopWaitAndLoad();

    LocationKey LoadLocationKey() const { return loadLocationKey; }
    InteractableAreaHelper& Zone() const { return *interactableArea; }

protected:
    /// Says where the player arrives. It is asked after the load, when the trigger is gone.
    using Arrival = Vector3 (*)();

    void Start() override;
    virtual Arrival GetArrival() const { return &GetNewPlayerPosition; }
    virtual void SetupLocationName();

    LocationKey loadLocationKey = LocationKey::Loc_1_Slum;
    /// Of `loadLocationKey` as it was when the trigger started.
    LocationData::LocationSettings locationData;

private:
    static Vector3 GetNewPlayerPosition();
    static void TeleportPlayer(Vector3 position);
    static Routine Travel(LocationKey key, Arrival arrival);

    Routine FillAndTravel();
    void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);

    Ref<InteractableAreaHelper> interactableArea;
    Ref<Image> fillImage;
    Ref<Text> locationName;
    RoutineHandle waitAndLoadRoutine;
};

/// The way into the base. It notes where the player will come out again.
class EnterBaseTrigger : public LocationLoadTrigger {
public:
    static void Describe(Fields<EnterBaseTrigger>& fields);

    RoutineHandle WaitAndLoad() override;
    /// Where the player comes out again.
    const Object& SpawnPoint() const { return *spawnPoint; }

private:
    Ref<Object> spawnPoint;
};

/// The way out of the base, back to where the player came from. Its label keeps the authored text.
class ExitBaseTrigger : public LocationLoadTrigger {
private:
    static Vector3 GetNewPlayerPosition();

    void Start() override;
    Arrival GetArrival() const override { return &GetNewPlayerPosition; }
    void SetupLocationName() override {}
};

}  // namespace scrap
