/*
 * Registers `Environment` as a type and lists its light, haze and shadow settings as fields.
 */
#include "engine/render/Environment.h"

namespace scrap {

REGISTER_TYPE(Environment);

void Environment::Describe(Fields<Environment>& fields) {
    FIELDS(sunPitch, sunYaw, sunColor, sunStrength, skyColor, groundColor, ambientStrength);
    FIELDS(hazeColor, hazeStart, hazeEnd, shadowDistance);
}

}  // namespace scrap
