/*
 * Registers the footstep component and passes its sound to the audio engine on validation.
 */
#include "world/tiles/Footing.h"

#include "engine/audio/Audio.h"

namespace scrap {

REGISTER_TYPE(Footing);

void Footing::Describe(Fields<Footing>& fields) { FIELDS(sound); }

void Footing::Validate() { Audio::Loops(sound); }

}  // namespace scrap
