/*
 * Bakes the authored keys of a clip into evenly spaced pose offsets, one track for each target.
 * `ClipData::Bake` goes through the channels, makes a `KeyCurve` of each target's keys and samples
 * it into the track that all channels of that target share. The clip's length and loop flag must
 * be set before the first track is made, since the number of samples and the wrapping of the keys
 * come from them. Rotations are aligned once all channels are filled, and the events are sorted
 * last.
 */
#include "engine/anim/ClipData.h"

#include <functional>

#include "engine/core/Lists.h"
#include "engine/serial/Fields.h"

namespace scrap {

namespace {

constexpr float samplesPerSecond = 60;
// A clip reaches this limit at 20 seconds. A longer one is sampled more coarsely: 40 seconds in
// 1200 steps gives 30 samples a second.
constexpr int maxSteps = 1200;

/// Each key is the phase and then x, y and z.
using Keys = std::vector<Vector4>;
using KeysByTarget = Table<std::string, Keys>;

struct ClipDescription {
    static void Describe(Fields<ClipDescription>& fields) {
        FIELDS(length, loop, mirror, events, position, rotation, scale);
    }

    float length = 1;
    bool loop = false;
    // How far the left twin lags behind the right, in cycles: at 0.5, the twin shows at phase 0.75
    // what the right side shows at 0.25.
    std::optional<float> mirror;
    Table<std::string, float> events;
    KeysByTarget position;
    KeysByTarget rotation;
    KeysByTarget scale;
};

/// A smooth curve through keys that never overshoots them, so two equal keys hold still.
class KeyCurve {
public:
    KeyCurve(Keys authored, bool loop) : keys(std::move(authored)) {
        if (keys.empty()) throw DataError("a track needs a key");
        for (size_t i = 0; i < keys.size(); ++i) {
            // The first key may come later than 0, but each further one must be strictly later
            // than the last, because the slopes and `At` divide by the time between neighbours.
            const bool rises = i == 0 ? keys[i].x >= 0 : keys[i].x > keys[i - 1].x;
            if (!rises || keys[i].x > 1) throw DataError("the keys' times must rise from 0 to 1");
        }
        if (loop) Wrap();
    }

    Vector3 At(float phase) const {
        if (phase <= keys.front().x) return ValueOf(0);
        if (phase >= keys.back().x) return ValueOf(keys.size() - 1);
        // The two returns above leave only phases between the first and the last key, so the
        // search always ends inside the list.
        size_t i = 0;
        while (keys[i + 1].x < phase) ++i;
        const float span = keys[i + 1].x - keys[i].x;
        const float t = (phase - keys[i].x) / span;
        // The eased mix alone would stop at every key. The term added below is zero at both keys
        // and gives the curve their slopes there, so neighbouring spans join smoothly.
        const Vector3 eased = glm::mix(ValueOf(i), ValueOf(i + 1), t * t * (3 - 2 * t));
        return eased + (SlopeAt(i) * (1 - t) - SlopeAt(i + 1) * t) * (span * t * (1 - t));
    }

private:
    /// Adds the cycles before and after. A track keyed at both 0 and 1 carries on from its end, as a wheel does.
    void Wrap() {
        Vector4 cycle(1, 0, 0, 0);
        // Only keys at exactly 0 and 1 are this far apart. The last one goes because the next
        // cycle's first key lands on it, which would make a span of zero. A wheel keyed 0 at 0 and
        // 360 at 1 becomes -720, -360, 0, 360 and 720 at the phases -2 to 2.
        if (keys.back().x - keys.front().x == 1) {
            cycle = keys.back() - keys.front();
            keys.pop_back();
        }
        Keys wrapped;
        // The turns must ascend to keep the times rising. The earlier cycles also serve mirrored
        // twins, which ask for phases below 0.
        for (const float turn : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
            for (const Vector4& key : keys) wrapped.push_back(key + cycle * turn);
        }
        keys = std::move(wrapped);
    }

    Vector3 ValueOf(size_t i) const { return {keys[i].y, keys[i].z, keys[i].w}; }
    Vector3 SlopeAfter(size_t i) const { return (ValueOf(i + 1) - ValueOf(i)) / (keys[i + 1].x - keys[i].x); }

    // The harmonic mean of the slopes on both sides, axis by axis: 1 and 3 give 1.5. Where they
    // differ in sign or one is flat the slope stays 0, which is what prevents overshooting.
    Vector3 SlopeAt(size_t i) const {
        Vector3 slope(0);
        if (i == 0 || i + 1 == keys.size()) return slope;
        const Vector3 before = SlopeAfter(i - 1);
        const Vector3 after = SlopeAfter(i);
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[axis] * after[axis];
            if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
        }
        return slope;
    }

    Keys keys;
};

/// How one part of a pose is keyed, mirrored and stored.
struct Channel {
    KeysByTarget ClipDescription::*keys;
    bool PoseChannels::*flag;
    // A mirror image across the x axis: positions flip in x, while turns flip about y and z.
    Vector3 mirrorSigns;
    void (*store)(PoseOffset&, Vector3);
};

// Each `store` turns an authored value into an offset from rest, so a scale key of 1.5 is kept as
// 0.5.
const Channel channels[] = {
    {&ClipDescription::position,
     &PoseChannels::position,
     {-1, 1, 1},
     [](PoseOffset& pose, Vector3 value) { pose.position = value; }},
    {&ClipDescription::rotation,
     &PoseChannels::rotation,
     {1, -1, -1},
     [](PoseOffset& pose, Vector3 value) { pose.rotation = FromEuler(value) - noRotation; }},
    {&ClipDescription::scale,
     &PoseChannels::scale,
     {1, 1, 1},
     [](PoseOffset& pose, Vector3 value) { pose.scale = value - 1.0f; }},
};

// Finds the target's track or adds one at rest. Adding may move the others, so a returned
// reference holds only until the next call.
ClipTrack& TrackOf(ClipData& clip, const std::string& target) {
    for (ClipTrack& track : clip.tracks) {
        if (track.target == target) return track;
    }
    // At least one step, because `ClipTrack::At` needs two samples to mix. Half a second gives 30
    // steps and so 31 samples.
    const int steps = std::clamp(RoundToInt(clip.length * samplesPerSecond), 1, maxSteps);
    return clip.tracks.emplace_back(ClipTrack{target, {}, std::vector<PoseOffset>(steps + 1)});
}

void Fill(ClipTrack& track, const Channel& channel, const std::function<Vector3(float)>& valueAt) {
    track.channels.*channel.flag = true;
    // Dividing by the steps, not the samples, puts the first sample at phase 0 and the last at
    // exactly 1.
    const float steps = static_cast<float>(track.samples.size() - 1);
    for (size_t i = 0; i < track.samples.size(); ++i) {
        channel.store(track.samples[i], valueAt(static_cast<float>(i) / steps));
    }
}

void BakeKeys(ClipData& clip, const ClipDescription& description, const Channel& channel, const std::string& target) {
    const KeysByTarget& keyed = description.*channel.keys;
    const KeyCurve curve(keyed.At(target), clip.loop);
    Fill(TrackOf(clip, target), channel, [&](float phase) { return curve.At(phase); });

    if (!description.mirror || !target.ends_with('R')) return;
    const std::string twin = target.substr(0, target.size() - 1) + 'L';
    // Keys of the twin's own win, channel by channel: an `ArmL` with only rotation keys still gets
    // its positions from `ArmR`.
    if (keyed.Contains(twin)) return;
    Fill(TrackOf(clip, twin), channel,
         [&](float phase) { return curve.At(phase - *description.mirror) * channel.mirrorSigns; });
}

/// Neighbouring samples must not be opposite quaternions of nearly the same turn.
void AlignRotations(ClipTrack& track) {
    for (size_t i = 1; i < track.samples.size(); ++i) {
        // The identity was taken off for storage and must be back before signs can be compared.
        // Going forwards, each sample is matched to one that is already aligned.
        const Quaternion turn = track.samples[i].rotation + noRotation;
        if (glm::dot(turn, track.samples[i - 1].rotation + noRotation) < 0) {
            track.samples[i].rotation = -turn - noRotation;
        }
    }
}

}  // namespace

ClipData ClipData::Bake(const Json& json) {
    const auto description = ReadAs<ClipDescription>(json);
    // Written this way round, the test refuses a length that is not a number too.
    if (!(description.length > 0)) throw DataError("a clip's length must be above 0");

    ClipData clip;
    clip.length = description.length;
    clip.loop = description.loop;
    for (const Channel& channel : channels) {
        for (const auto& entry : description.*channel.keys) {
            try {
                BakeKeys(clip, description, channel, entry.first);
            } catch (const DataError& error) {
                RethrowIn(entry.first, error);
            }
        }
    }
    for (ClipTrack& track : clip.tracks) AlignRotations(track);

    for (const auto& [name, phase] : description.events) {
        // Phase 1 of a loop is phase 0 of its next cycle, and a clip that plays once stops at 1
        // without raising what lies there.
        if (phase < 0 || phase >= 1) throw DataError("the time of the event " + name + " must be from 0 to below 1");
        clip.events.push_back({name, phase});
    }
    SortBy(clip.events, [](const ClipEvent& event) { return event.phase; });
    return clip;
}

}  // namespace scrap
