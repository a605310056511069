/*
 * Registers the volume as a type and lists the serialised fields of it and its profile.
 */
#include "engine/render/PostProcessVolume.h"

namespace scrap {

REGISTER_TYPE(PostProcessVolume);

void PostProcessProfile::Describe(Fields<PostProcessProfile>& fields) {
    FIELDS(exposure, contrast, saturation, vignette);
}

void PostProcessVolume::Describe(Fields<PostProcessVolume>& fields) { FIELDS(profile); }

}  // namespace scrap
