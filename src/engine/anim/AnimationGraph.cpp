/*
 * Reads an animation graph and checks it before any animator plays it. Each state is first brought
 * into one form, a sorted list of points with clips; Build then checks the names that refer to
 * other parts of the graph and gathers the objects that the clips move.
 */
#include "engine/anim/AnimationGraph.h"

#include "engine/core/Lists.h"

namespace scrap {

namespace {

template <class Value>
void RequireListed(const Table<std::string, Value>& table, const std::string& name, const std::string& kind) {
    // An empty name passes, since the start state, blend and speed are optional.
    if (!name.empty() && !table.Contains(name)) throw DataError("there is no " + kind + " " + name);
}

}  // namespace

void AnimationState::Point::Describe(Fields<Point>& fields) { FIELDS(at, clip); }

void AnimationState::Describe(Fields<AnimationState>& fields) { FIELDS(clip, points, blend, smoothing, speed); }

void AnimationState::Read(const Json& json, ReadContext& context) {
    // Either key marks a full state; anything else is read as the clip itself, by name or in
    // place.
    if (json.Find("clip") || json.Find("points")) {
        FieldsOf<AnimationState>().Read(json, this, context);
    } else {
        clip.Read(json, context);
    }
    // A lone clip becomes a point at 0, so later code can work from the points alone. If points
    // were given, the clip is not added to them.
    if (points.empty()) points.push_back({0, clip});
    for (const Point& point : points) {
        if (!point.clip) throw DataError("a state needs a clip");
    }
    // Points written at 4, 0 and 2 end up as 0, 2 and 4.
    SortBy(points, [](const Point& point) { return point.at; });
}

Json AnimationState::Write(WriteMode mode) const { return FieldsOf<AnimationState>().Write(this, mode); }

void AnimationLayer::Describe(Fields<AnimationLayer>& fields) { FIELDS(mask, weight, except); }

void AnimationGraph::Describe(Fields<AnimationGraph>& fields) { FIELDS(start, parameters, layers, states); }

AnimationGraph AnimationGraph::Build(const Json& description) {
    auto graph = ReadAs<AnimationGraph>(description);
    if (graph.layers.empty()) throw DataError("a graph needs a layer");
    RequireListed(graph.states, graph.start, "state");
    for (const AnimationLayer& layer : graph.layers) {
        for (const std::string& name : layer.except) RequireListed(graph.states, name, "state");
    }
    for (const auto& [name, state] : graph.states) {
        RequireListed(graph.parameters, state.blend, "parameter");
        RequireListed(graph.parameters, state.speed, "parameter");
        for (const AnimationState::Point& point : state.points) {
            // Channels add up over all clips: if one turns an object and another moves it, its
            // entry includes both.
            for (const ClipTrack& track : point.clip.Data().tracks) graph.targets[track.target].Include(track.channels);
        }
    }
    return graph;
}

}  // namespace scrap
