/*
 * Draws the batches of a `DrawList` with blending, either in the world or flat on the screen. Both
 * ways meet in `Draw`, which uploads all vertices and indices once and then issues one call per
 * batch, switching depth test, clipping, program and texture as the batch asks. Depth is tested
 * only in the world, clipping is applied only on the screen.
 */
#include "engine/render/gl/BlendPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/Shaders.h"

namespace scrap {

namespace {

using Vertex = DrawList::PackedVertex;

void Switch(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

// Modes without a define of their own share the plain program.
const char* DefinesOf(DrawMode shader) {
    if (shader == DrawMode::Text) return "#define TEXT\n";
    return shader == DrawMode::Dissolve ? "#define DISSOLVE\n" : "";
}

void ClipTo(const ClipRect& clip, Vector2 screenSize) {
    const ClipRect shown = clip.Within({Vector2(0), screenSize});
    // The edges are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, 11 pixels. `high` is kept from falling below `low`, because `glScissor`
    // rejects a negative size.
    const Vector2Int low = glm::round(glm::min(shown.min, screenSize));
    const Vector2Int high = glm::round(glm::max(shown.max, Vector2(low)));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

BlendPass::BlendPass(GpuResources& resources, FrameStats& stats)
    : resources(resources),
      stats(stats),
      stream(sizeof(Vertex), {{offsetof(Vertex, position), 3},
                              {offsetof(Vertex, uv), 2},
                              {offsetof(Vertex, color), GpuMesh::pixel},
                              {offsetof(Vertex, secondColor), GpuMesh::pixel},
                              {offsetof(Vertex, values), 2}}),
      programs(shaders::blended),
      white(Bitmap(1, 1, Pixel::From(Colors::white))) {}

void BlendPass::DrawInWorld(const DrawList& list, const Matrix& viewProjection) {
    Draw(list, viewProjection, Vector2(0));
}

void BlendPass::DrawOnScreen(const DrawList& list, Vector2 size) {
    // Flattened, so that no depth of a turned widget is clipped away.
    Draw(list, glm::scale(glm::ortho(0.0f, size.x, 0.0f, size.y), {1, 1, 0}), size);
}

void BlendPass::Draw(const DrawList& list, const Matrix& projection, Vector2 screenSize) {
    const std::vector<DrawList::Batch> batches = list.Batches(projection);
    // The indices of all batches are joined in drawing order, and `firstIndex` walks through them:
    // batches of 6 and 12 indices start at 0 and 6.
    std::vector<uint32_t> indices;
    for (const DrawList::Batch& batch : batches)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    stream.Fill(std::as_bytes(std::span(list.Vertices())), indices, true);

    const bool isOnScreen = screenSize != Vector2(0);
    glEnable(GL_BLEND);
    // Quads may be seen from behind or be mirrored, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    // Blended quads must not hide what is drawn behind them later. The mask is still off on
    // return; `MeshPass::Prepare` turns it on again.
    glDepthMask(GL_FALSE);
    size_t firstIndex = 0;
    for (const auto& [state, batchIndices] : batches) {
        Switch(GL_DEPTH_TEST, !isOnScreen && state.depthTest);
        Switch(GL_SCISSOR_TEST, isOnScreen && state.clip != ClipRect{});
        if (isOnScreen) ClipTo(state.clip, screenSize);
        programs.Use(DefinesOf(state.shader)).Set("projection", projection);
        // The white pixel lets batches without a texture use the same programs as the others.
        resources.Bind(state.texture ? *state.texture : white, 0);
        stream.Draw(firstIndex, batchIndices.size());
        firstIndex += batchIndices.size();
    }
    // Left on, the last clip would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    stats.draws += int(batches.size());
    stats.triangles += int(indices.size() / 3);
}

}  // namespace scrap
