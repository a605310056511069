/*
 * Runs the clocks of an animator's layers and mixes their clips into one pose. `CrossFade` puts a
 * take on top of each layer that admits the state, `Advance` moves phases and fades on and gathers
 * events, and `Pose` hands the weighted clips to the skeleton. States are bound to clips and bones
 * on first use and then kept, because takes point to them. `isStale`, `isUrgent` and
 * `isPlayingOnce` tell the caller whether posing can wait.
 */
#include "engine/anim/Playback.h"

#include "engine/core/Lists.h"

namespace scrap {

namespace {

/// Every cycle raises its events, so an absurd speed would otherwise never let the frame end.
constexpr float mostCyclesInAFrame = 100;

/// The events at or after `from` and before `to`, which may lie cycles ahead.
void CollectEvents(const ClipData& clip, float from, float to, std::vector<std::string>& names) {
    // `to` may lie beyond 1: from 0.9 to 1.2, an event at 0.1 is raised as 1.1, in the second
    // cycle. Since `to` itself is left out, an event right on it waits for the next frame and is
    // not raised twice.
    for (float cycle = 0; cycle < to; ++cycle) {
        for (const ClipEvent& event : clip.events) {
            const float phase = cycle + event.phase;
            if (phase >= from && phase < to) names.push_back(event.name);
        }
    }
}

}  // namespace

Animator::Playback::Playback(std::shared_ptr<const AnimationGraph> shared, Object& root)
    : graph(std::move(shared)), skeleton(root), parameters(graph->parameters) {
    for (const auto& [name, channels] : graph->targets) skeleton.Bind(name, channels);
    for (const AnimationLayer& layer : graph->layers) layers.push_back({0, layer.weight, {}});
    // Masks cover only bones that are already bound, so this comes after the targets.
    BindMasks();
}

void Animator::Playback::CrossFade(const std::string& name, float fade, float phase) {
    const BoundState& state = StateNamed(name);
    for (size_t i = 0; i < layers.size(); ++i) {
        std::vector<Take>& takes = layers[i].takes;
        if (Contains(graph->layers[i].except, name)) continue;
        // A loop that is already current just goes on, while a state that plays once starts again.
        if (state.Loops() && !takes.empty() && takes.back().state == &state) continue;

        Take take{&state, state.Loops() ? phase : 0, state.blend ? *state.blend : 0, fade};
        // Set at once, so that `IsUrgent` holds even before the next `Advance`.
        isPlayingOnce |= !state.Loops();
        // Arms that rejoin the run must be in step with the legs.
        if (const Take* leader = TakeBelow(i, &state)) {
            take.phase = leader->phase;
            take.blend = leader->blend;
        }
        takes.push_back(take);
    }
}

void Animator::Playback::SetOverrides(const ClipOverrides& replacements) {
    overrides = replacements;
    // The states are changed in place, so takes keep their pointers and phases and go on with the
    // new clips.
    for (const auto& state : states) BindClips(*state);
    isStale = true;
}

void Animator::Playback::SetWeight(int layer, float weight) {
    layers.at(layer).weight = Clamp01(weight);
    isStale = true;
}

void Animator::Playback::RestoreRestPose() {
    skeleton.RestoreRestPose();
    isStale = isUrgent = true;
}

std::vector<std::string> Animator::Playback::Advance(float seconds) {
    std::vector<std::string> events;
    for (size_t i = 0; i < layers.size(); ++i) {
        std::vector<Take>& takes = layers[i].takes;
        for (Take& take : takes) {
            // Only the newest take of the lowest layer playing a state speaks for it, so a state
            // on several layers raises its events once and one that is fading out raises none.
            const bool raisesEvents = &take == &takes.back() && !TakeBelow(i, take.state);
            Advance(take, seconds, raisesEvents ? &events : nullptr);
        }
        // The newest take with full presence hides all before it. Of presences 1, 1 and 0.4 the
        // first goes, and the second stays to show through the third.
        const auto full = std::find_if(takes.rbegin(), takes.rend(), [](const Take& t) { return t.presence == 1; });
        if (full != takes.rend()) takes.erase(takes.begin(), std::prev(full.base()));
    }
    NoteWhatPlaysOnce();
    return events;
}

void Animator::Playback::NoteWhatPlaysOnce() {
    isPlayingOnce = std::ranges::any_of(layers, [](const Layer& layer) {
        return std::ranges::any_of(layer.takes, [](const Take& take) {
            return !take.state->Loops() && (take.phase < 1 || take.presence < 1);
        });
    });
}

void Animator::Playback::Advance(Take& take, float seconds, std::vector<std::string>* events) {
    const BoundState& state = *take.state;
    const bool loops = state.Loops();
    // A finished take holds its last pose. Returning here leaves the pose up to date, so nothing
    // is mixed again for its sake.
    if (!loops && take.phase == 1 && take.presence == 1) return;

    if (state.blend) {
        const float smoothing = state.source->smoothing;
        take.blend = smoothing > 0 ? MoveTowards(take.blend, *state.blend, seconds / smoothing) : *state.blend;
    }
    const ClipPair pair = take.Clips();
    // Both clips share one phase, so their rates are mixed: lengths of 1 and 0.5 seconds at an
    // even share give 1.5 cycles a second.
    const float cyclesPerSecond = Lerp(1 / pair.first.clip.Length(), 1 / pair.second.clip.Length(), pair.share);
    // A negative speed counts as 0, so a phase never runs backwards.
    const float speed = state.speed ? std::max(*state.speed, 0.0f) : 1;
    const float step = std::min(seconds * cyclesPerSecond * speed, mostCyclesInAFrame);
    const float end = loops ? take.phase + step : std::min(take.phase + step, 1.0f);
    // Must come before the phase wraps, as `end` has to show the cycles passed. Only the clip with
    // the larger share raises events.
    if (events) CollectEvents((pair.share < 0.5f ? pair.first : pair.second).clip.Data(), take.phase, end, *events);

    take.phase = loops ? end - std::floor(end) : end;
    // Fades are measured in cycles: with a fade of 0.25, a step of 0.05 adds 0.2. At speed 0 an
    // unfinished fade stands still too. The cap makes presence exactly 1, which the tests for
    // equality rely on.
    take.presence = take.fade > 0 ? std::min(take.presence + step / take.fade, 1.0f) : 1;
    isStale = true;
    isUrgent |= !loops;
}

void Animator::Playback::Pose() {
    for (const Layer& layer : layers) {
        // The lowest layer always counts in full, whatever weight was set for it.
        const float weight = &layer == &layers.front() ? 1 : layer.weight;
        if (weight > 0) Mix(layer, weight);
    }
    skeleton.Apply();
    isStale = isUrgent = false;
}

void Animator::Playback::Mix(const Layer& layer, float weight) {
    float uncovered = 1;
    for (const Take& take : layer.takes) uncovered *= 1 - take.presence;
    // Makes room for this layer in what the lower ones mixed. At weight 0.5 with one take of
    // presence 0.4, they keep 0.8 and the take adds 0.2.
    if (&layer != &layers.front()) skeleton.Weaken(layer.mask, 1 - weight * (1 - uncovered));

    // From the newest down, each take gets its presence's part of the weight still left: presences
    // 1 and 0.4 give the newer 0.4 and the older 0.6. Weight left over at the end adds nothing,
    // which leans the pose towards rest.
    for (auto take = layer.takes.rbegin(); take != layer.takes.rend(); ++take) {
        const float share = weight * take->presence;
        const ClipPair pair = take->Clips();
        skeleton.Mix(pair.first.clip.Data(), pair.first.boneOfTrack, take->phase, layer.mask, share * (1 - pair.share));
        skeleton.Mix(pair.second.clip.Data(), pair.second.boneOfTrack, take->phase, layer.mask, share * pair.share);
        weight -= share;
    }
}

int Animator::Playback::LayerCount() const { return Count(layers); }

std::string Animator::Playback::StateOf(int layer) const {
    const std::vector<Take>& takes = layers.at(layer).takes;
    return takes.empty() ? "" : takes.back().state->name;
}

// The reference leads to the very value that bound states read, so a change takes effect at the
// next `Advance`.
float& Animator::Playback::Parameter(const std::string& name) {
    float* value = parameters.Find(name);
    if (!value) throw std::invalid_argument("The animator has no parameter " + name);
    return *value;
}

// For points at 0, 2 and 6, a blend of 3 gives the second and third clips with a share of 0.25.
// From the last point on, both are the last clip. The result refers into the state's clips, so it
// must not be kept across `BindClips`.
Animator::Playback::ClipPair Animator::Playback::Take::Clips() const {
    const std::vector<AnimationState::Point>& points = state->source->points;
    size_t first = 0;
    while (first + 1 < points.size() && points[first + 1].at <= blend) ++first;
    const size_t second = std::min(first + 1, points.size() - 1);
    return {state->clips[first], state->clips[second], InverseLerp(points[first].at, points[second].at, blend)};
}

const Animator::Playback::BoundState& Animator::Playback::StateNamed(const std::string& name) {
    for (const auto& state : states) {
        if (state->name == name) return *state;
    }
    const AnimationState& source = graph->states.At(name);
    // `blend` and `speed` point into `parameters`, whose entries must therefore stay where they
    // are. A name not found gives null, which means no blending or a speed of 1.
    BoundState state{name, &source, {}, parameters.Find(source.blend), parameters.Find(source.speed)};
    BindClips(state);
    // Each state has its own allocation, so its address survives the growth of the list. It is
    // added only once bound, so one that fails to bind is not kept.
    return *states.emplace_back(std::make_unique<BoundState>(std::move(state)));
}

void Animator::Playback::BindClips(BoundState& state) {
    // Built aside, so that a failed `Bind` leaves the state with its old clips.
    std::vector<BoundClip> clips;
    for (const AnimationState::Point& point : state.source->points) {
        const AnimationClip replacement = overrides.GetOr(point.clip.Name());
        BoundClip& bound = clips.emplace_back(BoundClip{replacement ? replacement : point.clip, {}});
        for (const ClipTrack& track : bound.clip.Data().tracks) {
            bound.boneOfTrack.push_back(skeleton.Bind(track.target, track.channels));
        }
    }
    state.clips = std::move(clips);
    // A replacement may move objects that no other clip does, and may play once where the clip looped.
    BindMasks();
    NoteWhatPlaysOnce();
}

void Animator::Playback::BindMasks() {
    for (size_t i = 0; i < layers.size(); ++i) layers[i].mask = skeleton.MaskBelow(graph->layers[i].mask);
}

// Looks only at the current take of each lower layer. The pointer holds until that layer's takes
// change.
const Animator::Playback::Take* Animator::Playback::TakeBelow(size_t layer, const BoundState* state) const {
    for (size_t i = 0; i < layer; ++i) {
        const std::vector<Take>& takes = layers[i].takes;
        if (!takes.empty() && takes.back().state == state) return &takes.back();
    }
    return nullptr;
}

}  // namespace scrap
