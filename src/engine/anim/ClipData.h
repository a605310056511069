#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/serial/Json.h"

namespace scrap {

/// How far an object is from its rest pose. All zero is the rest pose itself, so weighted offsets just add up.
struct PoseOffset {
    Vector3 position{0};
    /// The turn, less the identity.
    Quaternion rotation{0, 0, 0, 0};
    /// The factors, less 1.
    Vector3 scale{0};

    PoseOffset operator*(float weight) const { return {position * weight, rotation * weight, scale * weight}; }
    PoseOffset operator+(const PoseOffset& other) const {
        return {position + other.position, rotation + other.rotation, scale + other.scale};
    }
};

/// Which parts of a pose are keyed. The others are left to whoever else moves the object.
struct PoseChannels {
    bool position = false;
    bool rotation = false;
    bool scale = false;

    void Include(PoseChannels other) {
        position |= other.position;
        rotation |= other.rotation;
        scale |= other.scale;
    }
};

/// The motion of one object, sampled evenly over the clip so that playing it needs no search.
struct ClipTrack {
    std::string target;
    PoseChannels channels;
    std::vector<PoseOffset> samples;

    /// `phase` runs from 0 to 1.
    PoseOffset At(float phase) const {
        const float place = phase * static_cast<float>(samples.size() - 1);
        const size_t index = std::min(static_cast<size_t>(place), samples.size() - 2);
        const float t = place - static_cast<float>(index);
        PoseOffset offset = samples[index] * (1 - t) + samples[index + 1] * t;
        // Of the two quaternions for one turn, only the one nearer to rest mixes the short way.
        if (offset.rotation.w < -1) offset.rotation = -offset.rotation - noRotation * 2.0f;
        return offset;
    }
};

struct ClipEvent {
    std::string name;
    float phase = 0;
};

/// A clip as the animator plays it.
struct ClipData {
    /// Throws `DataError`.
    static ClipData Bake(const Json& description);

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    /// In the order in which they fire.
    std::vector<ClipEvent> events;
};

}  // namespace scrap
