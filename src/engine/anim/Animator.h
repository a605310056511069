#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace scrap {

class Frustum;
struct AnimationGraph;

/// Clips that stand in for those of a graph, by the name of the clip that each replaces.
using ClipOverrides = Table<std::string, AnimationClip>;

/// Plays the states of a graph on the objects below it; see docs/characters.md. While it is disabled or
/// inactive it stands still, but it takes every call and goes on from there.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Animator();
    ~Animator() override;

    /// Fades to a state in every layer that has it, over `fade` of that state's length. A loop that is
    /// already playing just goes on. An unknown name is reported.
    void CrossFade(const std::string& state, float fade);
    /// Cross-fades briefly.
    void Play(const std::string& state);
    bool HasState(const std::string& state) const;
    /// The state that a layer plays or is fading to; empty when there is none.
    std::string StateOf(int layer) const;

    int LayerCount() const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// These throw for a parameter that the graph lacks.
    float GetFloat(const std::string& parameter) const;
    void SetFloat(const std::string& parameter, float value);

    void SetClipOverrides(const ClipOverrides& overrides);
    /// Puts all that it moves back in place, after something else has, as a ragdoll does.
    void RestoreRestPose();

    /// Plays one frame of every animator. Only the engine calls it.
    static void UpdateAll();
    /// An unseen loop moves on in one frame of this many; nobody sees it, and its events come at most this late.
    static constexpr unsigned unseenStride = 12;

    /// Once a cycle for each event of a playing clip, with its name. A state that is fading out raises none.
    Event<const std::string&> OnClipEvent;
    /// After the clips have been applied, with the time that they moved on by: the moment to turn bones by
    /// code. Every frame, except for loops out of view, which move on less often.
    Event<float> OnPostPose;

private:
    class Playback;

    /// Content names a graph ("clips/figure-states") or writes it in place.
    struct Graph {
        void Read(const Json& json, ReadContext& context);
        Json Write(WriteMode mode) const;

        std::shared_ptr<const AnimationGraph> shared;
    };

    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step(float seconds, const Frustum* view, unsigned turn);
    /// Plays the time that an unseen loop has let pass, and keeps its events for the next step.
    void CatchUp();
    bool IsIn(const Frustum& view) const;
    Playback& Playing() const;
    std::vector<std::string> States() const;

    Graph graph;
    /// Loops are not posed while nothing this close to the object is in the camera's view.
    float viewRadius = 4;
    std::unique_ptr<Playback> playback;
    bool isListed = false;
    /// Which of the frames an unseen loop moves on in.
    unsigned slot = 0;
    float unplayedTime = 0;
    std::vector<std::string> heldEvents;
};

}  // namespace scrap
