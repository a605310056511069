/*
 * Gathers weighted pose offsets for a set of scene objects and sets them over the rest poses.
 * `Bind` finds an object once and gives its index, which stays good because bones are never
 * removed. `Weaken` and `Mix` then build up each bone's `mixed` offset, and `Apply` writes it out
 * and clears it for the next pose.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"

namespace scrap {

namespace {

constexpr int maxBones = std::numeric_limits<Skeleton::Mask>::digits;

bool Holds(Skeleton::Mask mask, int bone) { return (mask >> bone & 1) != 0; }

}  // namespace

Skeleton::Skeleton(Object& top) : root(top) {}

int Skeleton::Bind(const std::string& name, PoseChannels channels) {
    for (int i = 0; i < Count(bones); ++i) {
        if (bones[i].name != name) continue;
        // Binding again only widens the keyed parts and keeps the first rest pose, since by now
        // the object may have been moved by a clip.
        bones[i].channels.Include(channels);
        return i;
    }
    if (Count(bones) == maxBones) throw DataError("the clips move too many objects");
    Object& object = Named(name);
    bones.push_back({name, object, channels, object.LocalPosition(), object.LocalRotation(), object.LocalScale(), {}});
    return Count(bones) - 1;
}

Skeleton::Mask Skeleton::MaskBelow(const std::string& name) const {
    // This mask has the bits of bones yet to be bound as well. A named one does not, and must be
    // made anew after a `Bind`.
    if (name.empty()) return everyBone;
    const Object& top = Named(name);
    Mask mask = 0;
    for (int i = 0; i < Count(bones); ++i) {
        // The one is as wide as the mask, because bones past 31 would not fit in an `int`.
        if (bones[i].object && bones[i].object->IsUnder(top)) mask |= Mask{1} << i;
    }
    return mask;
}

void Skeleton::Weaken(Mask mask, float factor) {
    for (int i = 0; i < Count(bones); ++i) {
        if (Holds(mask, i)) bones[i].mixed = bones[i].mixed * factor;
    }
}

void Skeleton::Mix(const ClipData& clip, const std::vector<int>& boneOfTrack, float phase, Mask mask, float weight) {
    // Saves the sampling for a clip without a share, such as the second of a pair when the blend
    // sits right on a point.
    if (weight <= 0) return;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        if (!Holds(mask, boneOfTrack[i])) continue;
        PoseOffset& mixed = bones[boneOfTrack[i]].mixed;
        mixed = mixed + clip.tracks[i].At(phase) * weight;
    }
}

void Skeleton::Apply() {
    for (Bone& bone : bones) {
        // Cleared even when the object is gone, so that nothing carries over into the next mix.
        const PoseOffset offset = std::exchange(bone.mixed, {});
        Object* object = bone.object.Get();
        if (!object) continue;
        if (bone.channels.position) object->SetLocalPosition(bone.restPosition + offset.position);
        if (bone.channels.rotation) object->SetLocalRotation(bone.restRotation * (noRotation + offset.rotation));
        // Offsets are relative to rest: a rest scale of 2 with an offset of 0.5 gives 3.
        if (bone.channels.scale) object->SetLocalScale(bone.restScale * (offset.scale + 1.0f));
    }
}

void Skeleton::RestoreRestPose() {
    for (const Bone& bone : bones) {
        // Puts back all three parts, even those that no clip keys.
        if (bone.object) bone.object->SetLocalPose(bone.restPosition, bone.restRotation, bone.restScale);
    }
}

Object& Skeleton::Named(const std::string& name) const {
    Object* object = name == "." ? root.Get() : root->FindBelow(name);
    if (!object) throw DataError("there is no object " + name + " to animate");
    return *object;
}

}  // namespace scrap
