/*
 * Counts frames until their summed delta time reaches one second, writes the count to the text,
 * then starts again from zero.
 */
#include "framework/console/FPSCounter.h"

#include "engine/ui/Text.h"

namespace scrap {

REGISTER_TYPE(FPSCounter);

void FPSCounter::Describe(Fields<FPSCounter>& fields) { FIELDS(counterText); }

Routine FPSCounter::CountFrames() {
    while (true) {
        int frames = 0;
        for (float time = 0; time < 1; time += Time::Delta(), ++frames) co_await NextFrame();
        counterText->SetText(std::to_string(frames));
    }
}

}  // namespace scrap
