/*
 * Collects a frame's blended triangles and merges them into fewer draws without changing what
 * covers what. `AddTriangles` packs vertices and records runs of indices with the same state and
 * group. `Batches` sorts a copy of the runs by group, then joins each to an earlier batch of its
 * state if nothing it overlaps lies between. Vertices stay where they were added, so the indices
 * of a batch hold only for this list's `Vertices()` until `Clear`.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Lists.h"

namespace scrap {

namespace {

constexpr float letterEdge = 0.5f;

/// A box in clip space; only x and y matter.
using Area = Bounds;

/// A batch that later triangles may still join.
struct OpenBatch {
    DrawList::Batch batch;
    std::vector<Area> areas;
};

Area AreaOf(std::span<const uint32_t> indices, const std::vector<DrawList::PackedVertex>& vertices,
            const Matrix& projection) {
    Area area;
    for (uint32_t index : indices) {
        const Vector4 clip = projection * Vector4(vertices[index].position, 1);
        // For a corner level with the eye or behind it the division below would fail or mirror it,
        // so the triangles count as covering the whole screen.
        if (clip.w <= 0) return {Vector3(-1), Vector3(1)};
        area.Add(Vector3(Vector2(clip) / clip.w, 0));
    }
    return area;
}

/// The latest batch in that state that nothing drawn after it would have to lie under `area`.
OpenBatch* FindJoinable(std::vector<OpenBatch>& batches, const DrawList::State& state, const Area& area) {
    for (auto open = batches.rbegin(); open != batches.rend(); ++open) {
        // State is checked before overlap: joining puts the triangles at the batch's end, so they
        // may overlap that batch itself. Of A, B, A the last joins the first unless it overlaps B.
        if (open->batch.state == state) return &*open;
        if (std::ranges::any_of(open->areas, [&](const Area& other) { return other.Intersects(area); })) break;
    }
    return nullptr;
}

}  // namespace

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> corners,
                            std::span<const uint32_t> indices) {
    const bool isText = style.mode == DrawMode::Text;
    const bool isAdditive = style.mode == DrawMode::Additive;
    const float edge = letterEdge - style.boldness;
    // With boldness 0.1 and outline width 0.2 the letter's edge is at 0.4 and the outline's at
    // 0.2. In the other modes the first value is 1, or 0 when additive or erasing.
    const Vector2 values = isText ? Vector2(edge, edge - style.outlineWidth)
                                  : Vector2(!isAdditive && !style.dissolveErases, style.dissolveAmount);
    const Color outline = style.outlineWidth > 0 ? style.outlineColor : Colors::clear;
    const Pixel secondColor = Pixel::From(isText ? outline : style.dissolveTint);

    // Additive takes the state of plain, as the difference lies in the vertices' values; so both
    // can share a draw.
    const State state{style.texture, isAdditive ? DrawMode::Plain : style.mode, style.depthTest, style.clip};
    if (runs.empty() || runs.back().state != state || runs.back().group != group) {
        runs.push_back({group, state, allIndices.size(), 0});
    }
    runs.back().indexCount += indices.size();
    // Counts on `vertices` not yet holding this call's corners, so it must come before the loop
    // below.
    for (uint32_t index : indices) allIndices.push_back(uint32_t(vertices.size()) + index);
    for (const DrawVertex& corner : corners) {
        vertices.push_back({corner.position, corner.uv, Pixel::From(corner.color), secondColor, values});
    }
}

void DrawList::AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners) {
    static constexpr uint32_t twoTriangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, twoTriangles);
}

void DrawList::Clear() {
    vertices.clear();
    allIndices.clear();
    runs.clear();
    group = {};
}

std::vector<DrawList::Batch> DrawList::Batches(const Matrix& projection) const {
    std::vector<Run> sorted = runs;
    SortBy(sorted, [](const Run& run) { return run.group; });

    std::vector<OpenBatch> open;
    for (const Run& run : sorted) {
        const auto indices = std::span(allIndices).subspan(run.firstIndex, run.indexCount);
        const Area area = AreaOf(indices, vertices, projection);
        OpenBatch* target = FindJoinable(open, run.state, area);
        if (!target) target = &open.emplace_back(OpenBatch{{run.state, {}}, {}});
        target->batch.indices.insert(target->batch.indices.end(), indices.begin(), indices.end());
        target->areas.push_back(area);
    }

    std::vector<Batch> batches;
    for (OpenBatch& each : open) batches.push_back(std::move(each.batch));
    return batches;
}

}  // namespace scrap
