/*
 * Emitting copies the source's settings and position into a run-local list, and the shake at a
 * point is summed from that list, so a running impulse no longer needs its source. Both go through
 * one accessor, which first drops the impulses that have run out.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

namespace scrap {
namespace {

/// A volley shakes no harder than this many times its strongest impulse.
constexpr float maxPileUp = 1.5f;
/// The sideways swing is slower and smaller, so that the two never line up.
constexpr float sidewaysShare = 0.6f;

struct Impulse {
    float Age() const { return static_cast<float>(Time::Now() - startTime); }

    Vector3 origin;
    double startTime;
    float amplitude;
    float duration;
    float frequency;
    float range;
};

std::vector<Impulse>& RunningImpulses() {
    auto& impulses = RunLocal<std::vector<Impulse>>();
    // With `>=` an impulse of zero duration goes too, before `ShakeAt` can divide by it.
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.Age() >= impulse.duration; });
    return impulses;
}

}  // namespace

REGISTER_TYPE(ImpulseSource);

void ImpulseSource::Describe(Fields<ImpulseSource>& fields) {
    FIELDS(amplitude, duration, frequency, range);
    ACTIONS(Emit);
}

void ImpulseSource::Emit() {
    RunningImpulses().push_back({Position(), Time::Now(), amplitude, duration, frequency, range});
}

Vector3 ImpulseSource::ShakeAt(Vector3 position) {
    Vector3 shake{0};
    float strongest = 0;
    for (const Impulse& impulse : RunningImpulses()) {
        const float nearness = impulse.range > 0 ? Clamp01(1 - Distance(position, impulse.origin) / impulse.range) : 1;
        // At half the range and half the duration, an amplitude of 0.25 leaves 0.25 * 0.5 * 0.5 =
        // 0.0625.
        const float strength = impulse.amplitude * nearness * (1 - impulse.Age() / impulse.duration);
        const float phase = 2 * pi * impulse.frequency * impulse.Age();
        shake += Vector3(sidewaysShare * std::sin(sidewaysShare * phase), -std::sin(phase), 0) * strength;
        strongest = std::max(strongest, strength);
    }
    // Three equal impulses in step would add up to 3 times one; this cuts them to 1.5 times.
    return MoveTowards(Vector3(0), shake, strongest * maxPileUp);
}

}  // namespace scrap
