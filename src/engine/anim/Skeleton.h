#pragma once

#include "engine/anim/ClipData.h"
#include "engine/core/Ref.h"

namespace scrap {

class Object;

/// The objects that one animator moves, with their rest poses and the pose being mixed for them.
class Skeleton {
public:
    /// One bit a bone.
    using Mask = std::uint64_t;
    static constexpr Mask everyBone = ~Mask{0};

    explicit Skeleton(Object& root);

    /// The index of the object of this name below the root ("." is the root), whose present pose becomes its
    /// rest pose when it is new. Throws `DataError` when there is none.
    int Bind(const std::string& name, PoseChannels channels);
    /// The bones at and below the object of this name; all for an empty name.
    Mask MaskBelow(const std::string& name) const;

    /// Multiplies what has been mixed so far.
    void Weaken(Mask mask, float factor);
    /// `boneOfTrack` holds what `Bind` gave for each of the clip's tracks.
    void Mix(const ClipData& clip, const std::vector<int>& boneOfTrack, float phase, Mask mask, float weight);
    /// Poses the objects and starts a new mix.
    void Apply();
    void RestoreRestPose();

private:
    struct Bone {
        std::string name;
        Ref<Object> object;
        PoseChannels channels;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        PoseOffset mixed;
    };

    Object& Named(const std::string& name) const;

    Ref<Object> root;
    std::vector<Bone> bones;
};

}  // namespace scrap
