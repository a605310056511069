#pragma once

#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class InteractableAreaHelper;
class InteractableObjectMarkerBase;

/// Base of the plate, the lever and the generator: a thing with a zone that remembers having been switched on.
class Device : public Component, public IGetUniqueId {
public:
    static void Describe(Fields<Device>& fields);

    InteractableAreaHelper& Zone() const { return *interactableAreaHelper; }

protected:
    /// A device that was on replays its event this long after the start, when what it drives is ready.
    static constexpr float replayDelay = 0.1f;
    /// The cross-fade between its model's states, as a part of the state's length.
    static constexpr float switchFade = 0.5f;

    void ListenToZone();
    virtual void InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) = 0;
    virtual void InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) = 0;

    Ref<InteractableAreaHelper> interactableAreaHelper;
};

}  // namespace scrap
