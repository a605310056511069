#pragma once

#include <optional>

#include "engine/render/Graphics.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/SunView.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Targets.h"

namespace scrap {

/// Draws the lit meshes of a frame, and their shadows.
class MeshPass {
public:
    MeshPass(GpuResources& resources, FrameStats& stats);

    /// Takes the frame's meshes; with a view of the sun it draws their shadow map.
    void Prepare(const DrawContext& context, const std::optional<SunView>& sunView);
    /// Draws them into the current target, which is `size` pixels large.
    void Draw(const Camera& camera, Vector2Int size);

private:
    void DrawShadowMap();
    void DrawSurface(Mesh::Surface surface, const Camera& camera, Vector2Int size);
    Program& UseLitProgram(Mesh::Surface surface, bool hasHole, const Camera& camera);
    void Issue(Program& program, const MeshBatcher::Call& call);

    GpuResources& resources;
    FrameStats& stats;
    MeshBatcher batcher;
    std::unique_ptr<GpuMesh> stream;
    ProgramVariants litPrograms;
    ProgramVariants depthPrograms;
    ShadowMap shadowMap;
    std::optional<SunView> sun;
    Texture ripples;
};

}  // namespace scrap
