/*
 * Drives the playback of animation graphs, once a frame for all listed animators. Enabling lists
 * an animator, and UpdateAll drops those that are gone or disabled before it steps the rest. A
 * step adds the frame's time to unplayedTime; an unseen loop may leave it there until its turn.
 * Calls that change what is played settle that time first through CatchUp, whose events wait in
 * heldEvents for the next step.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Playback.h"
#include "engine/anim/SharedContent.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace scrap {

REGISTER_TYPE(Animator);

namespace {

constexpr float briefFade = 0.1f;

struct Animators {
    /// In the order in which they were enabled.
    std::vector<Ref<Animator>> listed;
    /// Keeps a crowd from breathing in step.
    RandomStream startPhases;
    /// Unseen loops take turns, so that each frame has as many.
    unsigned frames = 0;
    unsigned slots = 0;
};

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    FIELDS(graph, viewRadius);
    INSPECT(States);
    ACTIONS(Play);
}

void Animator::Graph::Read(const Json& json, ReadContext&) {
    shared = SharedContent<AnimationGraph>(
        json, [](const Json& description, const std::string&) { return AnimationGraph::Build(description); });
}

Json Animator::Graph::Write(WriteMode mode) const { return shared ? WriteValue(shared->start, mode) : Json(); }

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Validate() {
    if (!graph.shared) throw DataError("an animator needs a graph");
    playback = std::make_unique<Playback>(graph.shared, GetObject());
    const std::string& start = graph.shared->start;
    // The start state begins at a random phase, so that animators sharing a graph do not move in
    // unison.
    if (!start.empty()) playback->CrossFade(start, 0, RunLocal<Animators>().startPhases.Value());
}

void Animator::OnEnable() {
    // Disabling leaves isListed set until the next UpdateAll, so switching off and on within a
    // frame neither lists the animator twice nor changes its slot.
    if (!playback || std::exchange(isListed, true)) return;
    Animators& animators = RunLocal<Animators>();
    animators.listed.emplace_back(this);
    slot = animators.slots++;
}

void Animator::OnDisable() { CatchUp(); }

void Animator::CatchUp() {
    if (!playback || unplayedTime == 0) return;
    // The events are kept rather than raised, so no handler runs in the middle of the call that
    // caused the catch-up.
    for (std::string& name : playback->Advance(std::exchange(unplayedTime, 0))) heldEvents.push_back(std::move(name));
}

void Animator::CrossFade(const std::string& state, float fade) {
    if (HasState(state)) {
        // What came before the change must not count towards the new state.
        CatchUp();
        Playing().CrossFade(state, fade);
    } else {
        Errors::Report(DataError("the animator has no state " + state), this);
    }
}

void Animator::Play(const std::string& state) { CrossFade(state, briefFade); }

bool Animator::HasState(const std::string& state) const { return graph.shared && graph.shared->states.Contains(state); }

std::string Animator::StateOf(int layer) const { return Playing().StateOf(layer); }

int Animator::LayerCount() const { return Playing().LayerCount(); }

float Animator::LayerWeight(int layer) const { return Playing().Weight(layer); }

void Animator::SetLayerWeight(int layer, float weight) { Playing().SetWeight(layer, weight); }

float Animator::GetFloat(const std::string& parameter) const { return Playing().Parameter(parameter); }

void Animator::SetFloat(const std::string& parameter, float value) {
    // An infinite or NaN value becomes 0 before it can spread into blends and speeds.
    Playing().Parameter(parameter) = std::isfinite(value) ? value : 0;
}

void Animator::SetClipOverrides(const ClipOverrides& overrides) {
    CatchUp();
    Playing().SetOverrides(overrides);
}

void Animator::RestoreRestPose() {
    CatchUp();
    Playing().RestoreRestPose();
}

void Animator::UpdateAll() {
    Animators& animators = RunLocal<Animators>();
    std::vector<Ref<Animator>>& listed = animators.listed;
    std::erase_if(listed, [](const Ref<Animator>& animator) {
        // Clearing the flag along with the removal lets a later OnEnable list the animator again.
        if (animator) animator->isListed = animator->IsActiveAndEnabled();
        return !animator || !animator->isListed;
    });

    std::optional<Frustum> view;
    // Without a main camera the view stays empty and every animator counts as seen.
    if (const Camera* camera = Camera::Main()) view = camera->ViewFrustum();
    const unsigned turn = animators.frames++ % unseenStride;
    const float seconds = Time::Delta();
    // By index, since an event's handler may enable another animator.
    for (size_t i = 0; i < listed.size(); ++i) {
        Animator* animator = listed[i].Get();
        // A handler that ran earlier in this loop may have destroyed or disabled this one.
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        Errors::Guard(animator, [&] { animator->Step(seconds, view ? &*view : nullptr, turn); });
    }
}

void Animator::Step(float frameSeconds, const Frustum* view, unsigned turn) {
    unplayedTime += frameSeconds;
    const bool isSeen = !view || IsIn(*view);
    // With a stride of 12, slot 17 moves on in turn 5, since 17 % 12 = 5, and then plays about
    // twelve frames' time at once. Held events or urgent playback cut the wait short.
    if (!isSeen && !playback->IsUrgent() && heldEvents.empty() && slot % unseenStride != turn) return;

    const float seconds = std::exchange(unplayedTime, 0);
    // Taken out before any handler runs, so events held during the handlers are left for the next
    // step. The older ones go first.
    std::vector<std::string> events = std::exchange(heldEvents, {});
    for (std::string& name : playback->Advance(seconds)) events.push_back(std::move(name));
    if (playback->NeedsPose(isSeen)) playback->Pose();
    // Bones turned by handlers must come after the pose, which would otherwise overwrite them.
    OnPostPose(seconds);
    for (const std::string& name : events) {
        // Checked before each event, because a handler may disable the animator; the remaining
        // events are then dropped.
        if (IsActiveAndEnabled()) OnClipEvent(name);
    }
}

bool Animator::IsIn(const Frustum& view) const {
    // A mirrored object has a negative scale, which would turn the box inside out. At scale 2 and
    // radius 4 the box reaches 8 each way.
    const Vector3 reach = glm::abs(GetObject().WorldScale()) * viewRadius;
    return view.Touches({Position() - reach, Position() + reach});
}

Animator::Playback& Animator::Playing() const {
    if (!playback) throw std::logic_error("The animator has no graph");
    return *playback;
}

std::vector<std::string> Animator::States() const {
    std::vector<std::string> names;
    // Without playback the list is empty, so inspecting an animator that is not yet validated does
    // not throw.
    for (int layer = 0; playback && layer < LayerCount(); ++layer) names.push_back(StateOf(layer));
    return names;
}

}  // namespace scrap
