/*
 * Hands pulses to the subscribers unless they are switched off. The switch and the subscribers
 * share one run-local state, which is fetched anew on each call.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/RunLocal.h"

namespace scrap::Haptics {
namespace {

struct HapticsState {
    bool enabled = true;
    Event<HapticType> onPulse;
};

}  // namespace

void Pulse(HapticType type) {
    if (IsEnabled()) OnPulse()(type);
}

void SetEnabled(bool enabled) { RunLocal<HapticsState>().enabled = enabled; }

bool IsEnabled() { return RunLocal<HapticsState>().enabled; }

Event<HapticType>& OnPulse() { return RunLocal<HapticsState>().onPulse; }

}  // namespace scrap::Haptics
