#pragma once

#include <memory>

#include "economy/zones/InteractableObjectMarkerBase.h"

namespace scrap {

class InteractableAreaHelper;

/// A live list that a character and its states all look at.
using SharedMarkers = std::shared_ptr<MarkerList>;

/// Lists the markers inside one of a character's own zones, once each and in order of arrival.
class DetectionArea : public Tracked {
public:
    /// `ownMarker` is never listed.
    void Watch(InteractableAreaHelper& watchedZone, Ref<InteractableObjectMarkerBase> ownMarker);

    const SharedMarkers& Markers() const { return markers; }

    /// Switches the zone's object, unless the zone is not working. Switched on, it reports all inside anew.
    void SetZoneActive(bool value) const;
    /// Drops, without an event, the markers that are gone or no longer inside.
    void Purge();

    /// A marker was listed or taken off the list.
    Event<> OnChanged;
    /// The same, told apart.
    Event<InteractableObjectMarkerBase&> OnEnter;
    Event<InteractableObjectMarkerBase&> OnExit;

private:
    void Zone_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void Zone_OnObjectRemove(InteractableObjectMarkerBase& marker);

    Ref<InteractableAreaHelper> zone;
    Ref<InteractableObjectMarkerBase> ignored;
    SharedMarkers markers = std::make_shared<MarkerList>();
};

}  // namespace scrap
