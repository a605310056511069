/*
 * Registers the stage and binds three inherited settings to explicit serialized names, which
 * differ from the names of the fields.
 */
#include "world/camera/CameraRangeWeaponOffset.h"

namespace scrap {

REGISTER_TYPE(CameraRangeWeaponOffset);

void CameraRangeWeaponOffset::Describe(Fields<CameraRangeWeaponOffset>& fields) {
    fields.Add<&CameraRangeWeaponOffset::offset>("m_Offset");
    fields.Add<&CameraRangeWeaponOffset::applyAfter>("m_ApplyAfter");
    fields.Add<&CameraRangeWeaponOffset::keepComposition>("m_PreserveComposition");
}

}  // namespace scrap
