#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace scrap {

/// The work of one frame. Triangles count once, though shadows draw them again; draws count every pass.
struct FrameStats {
    int draws = 0;
    int triangles = 0;
};

/// Draws the loaded scenes at `Screen::Size()`, through the main camera, and the interface over them.
/// An OpenGL ES 3.0 context must be current for all its life; the window needs no depth buffer and must not
/// be multisampled. It may outlive a run of the engine.
class Graphics {
public:
    /// Throws when the context cannot do it.
    Graphics();
    ~Graphics();

    /// Draws into the window's framebuffer; swapping is the caller's.
    FrameStats DrawToWindow();
    /// Draws into a framebuffer of its own and waits until that is done.
    FrameStats DrawOffscreen();
    /// Draws offscreen and reads the picture back. It is multisampled as on a graphics card.
    Bitmap Capture();

private:
    class Pipeline;

    std::unique_ptr<Pipeline> pipeline;
};

}  // namespace scrap
