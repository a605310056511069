#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Resources.h"

namespace scrap {

/// Draws a `DrawList` over the current target.
class BlendPass {
public:
    BlendPass(GpuResources& resources, FrameStats& stats);

    void DrawInWorld(const DrawList& list, const Matrix& viewProjection);
    void DrawOnScreen(const DrawList& list, Vector2 size);

private:
    /// `screenSize` is zero in the world, where nothing is clipped.
    void Draw(const DrawList& list, const Matrix& projection, Vector2 screenSize);

    GpuResources& resources;
    FrameStats& stats;
    GpuMesh stream;
    ProgramVariants programs;
    Texture white;
};

}  // namespace scrap
