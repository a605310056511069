#pragma once

#include "engine/anim/AnimationGraph.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"

namespace scrap {

/// Where one animator stands in its graph: the clocks and fades of its layers, and the mixing of its pose.
class Animator::Playback {
public:
    /// Throws `DataError` when an object that the graph moves is missing.
    Playback(std::shared_ptr<const AnimationGraph> graph, Object& root);

    /// `phase` is where a loop begins.
    void CrossFade(const std::string& name, float fade, float phase = 0);
    void SetOverrides(const ClipOverrides& overrides);
    void SetWeight(int layer, float weight);
    void RestoreRestPose();

    /// Returns the names of the events that were passed.
    std::vector<std::string> Advance(float seconds);
    /// Whether the pose is out of date. Unseen loops can wait; what plays once may move something that matters.
    bool NeedsPose(bool isSeen) const { return isSeen ? isStale : isStale && isUrgent; }
    /// Whether it must move on and be posed every frame, seen or not.
    bool IsUrgent() const { return isUrgent || isPlayingOnce; }
    void Pose();

    int LayerCount() const;
    float Weight(int layer) const { return layers.at(layer).weight; }
    std::string StateOf(int layer) const;
    float& Parameter(const std::string& name);

private:
    struct BoundClip {
        AnimationClip clip;
        std::vector<int> boneOfTrack;
    };

    /// A state with the overrides applied and its names looked up.
    struct BoundState {
        std::string name;
        const AnimationState* source = nullptr;
        std::vector<BoundClip> clips;
        const float* blend = nullptr;
        const float* speed = nullptr;

        bool Loops() const { return clips.front().clip.Data().loop; }
    };

    /// The two neighbouring clips of a state that play now, and the share of the second.
    struct ClipPair {
        const BoundClip& first;
        const BoundClip& second;
        float share;
    };

    /// One playing of a state.
    struct Take {
        const BoundState* state;
        float phase;
        float blend;
        /// The part of a cycle that it fades in over, and how far it has.
        float fade;
        float presence = 0;

        ClipPair Clips() const;
    };

    struct Layer {
        Skeleton::Mask mask;
        float weight;
        /// Each fades in over those before it; the last is the current one.
        std::vector<Take> takes;
    };

    const BoundState& StateNamed(const std::string& name);
    void BindClips(BoundState& state);
    void BindMasks();
    const Take* TakeBelow(size_t layer, const BoundState* state) const;
    void Advance(Take& take, float seconds, std::vector<std::string>* events);
    void Mix(const Layer& layer, float weight);
    void NoteWhatPlaysOnce();

    std::shared_ptr<const AnimationGraph> graph;
    Skeleton skeleton;
    Table<std::string, float> parameters;
    ClipOverrides overrides;
    /// Those played so far.
    std::vector<std::unique_ptr<BoundState>> states;
    std::vector<Layer> layers;
    bool isStale = false;
    bool isUrgent = true;
    /// A state that plays once has not ended.
    bool isPlayingOnce = false;
};

}  // namespace scrap
