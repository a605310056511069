/*
 * Connects a zone's enter and leave events to the handlers of the derived device, which calls
 * ListenToZone itself once it can handle them.
 */
#include "world/devices/Device.h"

#include "economy/zones/InteractableAreaHelper.h"

namespace scrap {

void Device::Describe(Fields<Device>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(interactableAreaHelper);
}

void Device::ListenToZone() {
    interactableAreaHelper->OnObjectAdd.Subscribe(this, &Device::InteractableAreaHelper_OnObjectAdd);
    interactableAreaHelper->OnObjectRemove.Subscribe(this, &Device::InteractableAreaHelper_OnObjectRemove);
}

}  // namespace scrap
