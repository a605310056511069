/*
 * Draws a frame: the world into its own target, brought to the screen's size if need be, then the
 * interface over it. `Graphics` checks the GL version and passes each call to `Pipeline`, which
 * owns the targets, the passes and the one draw list that world and interface fill in turn. A GL
 * context must be current from construction on. The ways to draw differ in their sample count and
 * in where the picture goes.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/BlendPass.h"
#include "engine/render/gl/MeshPass.h"

namespace scrap {

namespace {

constexpr Color emptyBackground{0.11f, 0.12f, 0.19f};
constexpr Color vignetteColor{0.08f, 0.06f, 0.2f};

void Clear(Color color) {
    // `glClear` leaves the depth as it is while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto isInName = [name](const char* word) { return name.find(word) != name.npos; };
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, isInName);
}

/// The pixels that the world is drawn with.
Vector2Int WorldSize() {
    const Vector2 size = Screen::Size();
    // Only ever shrinks: with a `longestSide` of 1280, 2560 x 1440 becomes 1280 x 720. The limit
    // of 1 below keeps a thin side from rounding to 0.
    const float scale = std::min(1.0f, Quality::Current().longestSide / std::max(size.x, size.y));
    return glm::max(Vector2Int(glm::round(size * scale)), 1);
}

void CollectRenderers(DrawContext& context, const std::optional<SunView>& sun) {
    const Camera& camera = context.GetCamera();
    const Frustum view = camera.ViewFrustum();
    // Without a sun this is only a filler, as `castsShadow` is then false before it is asked.
    const Frustum sunlight = sun ? Frustum(sun->viewProjection) : view;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (!camera.cullingMask.Contains(renderer->GetObject().GetLayer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        const bool isInView = view.Touches(bounds);
        const bool castsShadow = sun && renderer->CastsShadows() && sunlight.Touches(bounds);
        if (isInView || castsShadow) context.AddRenderer(*renderer, bounds, isInView, castsShadow);
    }
}

/// A band round the screen that darkens outwards and leaves the middle untouched.
void AddVignette(DrawList& list, float strength) {
    constexpr int segments = 24;
    constexpr float innerRadius = 0.8f;
    // The screen's corners lie at about 1.41 in these units, inside the ring even where its
    // straight sides come closest, at about 1.44. In the middle of a screen edge, at radius 1, the
    // darkening is about 0.31 of `strength`.
    constexpr float outerRadius = 1.45f;
    const auto corner = [&](int segment, float radius) {
        const float angle = 2 * pi * segment / segments;
        const Vector2 point = (Vector2(std::cos(angle), std::sin(angle)) * radius + 1.0f) * Vector2(Screen::Size());
        Color color = vignetteColor;
        color.a = radius == outerRadius ? strength : 0;
        return DrawVertex{{point / 2.0f, 0}, {}, color};
    };
    for (int i = 0; i < segments; ++i) {
        list.AddQuad({}, {corner(i, innerRadius), corner(i, outerRadius), corner(i + 1, outerRadius),
                          corner(i + 1, innerRadius)});
    }
}

}  // namespace

/// The passes of a frame and the targets between them.
class Graphics::Pipeline {
public:
    /// Returns the target that holds the finished picture.
    const RenderTarget& DrawFrame(int samples) {
        stats = {};
        resources.Collect();
        // Colours count as already multiplied by their alpha, so an output with alpha 0 adds
        // light, and one draw can mix both kinds.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        const Camera* camera = Camera::Main();
        bool isCovered = false;
        DrawEvents::OnAskScreenCovered()(isCovered);
        const RenderTarget& picture = camera && !isCovered ? DrawWorld(*camera, samples) : DrawNothing();
        DrawScreen();
        return picture;
    }

    /// Multisampling is nearly free on a graphics card, but doubles the work of a software rasteriser.
    int AffordableSamples() const {
        return isSoftware && Quality::Level() < Quality::highestLevel ? 0 : Quality::Current().samples;
    }

    FrameStats stats;

private:
    const RenderTarget& DrawNothing() {
        screen.Begin({Screen::Size()});
        Clear(emptyBackground);
        return screen;
    }

    const RenderTarget& DrawWorld(const Camera& camera, int samples) {
        const Quality::Settings& quality = Quality::Current();
        const Environment& environment = Environment::Current();
        std::optional<SunView> sun;
        if (quality.shadowMapSize > 0) sun = SunView::Fit(camera, environment, quality.shadowMapSize);

        list.Clear();
        DrawContext context(camera, list);
        CollectRenderers(context, sun);
        DrawEvents::OnDrawWorld()(context);
        // Comes after the event, whose listeners may still add meshes.
        meshPass.Prepare(context, sun);

        const Vector2Int size = WorldSize();
        world.Begin({size, samples, true});
        Clear(environment.hazeColor);
        meshPass.Draw(camera, size);
        // Comes after the solid meshes, whose depth can hide these triangles, and before
        // `DrawScreen`, which clears the list.
        blendPass.DrawInWorld(list, camera.ViewProjection());
        return BringToScreenSize(size, samples > 0);
    }

    /// Samples can only be resolved at their own size, so a picture that needs both takes two steps.
    const RenderTarget& BringToScreenSize(Vector2Int size, bool isMultisampled) {
        const bool isStretched = size != Screen::Size();
        // With neither, `world` itself is the picture; with one, a single copy to `screen` does.
        // With both, 1280 x 720 samples are resolved at that size first and then stretched.
        if (!isMultisampled && !isStretched) return world;
        const bool takesTwoSteps = isMultisampled && isStretched;
        if (takesTwoSteps) world.CopyTo(resolved, size);
        (takesTwoSteps ? resolved : world).CopyTo(screen, Screen::Size());
        return screen;
    }

    void DrawScreen() {
        list.Clear();
        const float vignette = PostProcessVolume::Current().profile.vignette;
        // Goes in first, so that whatever the interface adds to the same group lies over it.
        if (vignette > 0) AddVignette(list, vignette);
        DrawEvents::OnDrawScreen()(list);
        blendPass.DrawOnScreen(list, Screen::Size());
    }

    const bool isSoftware = IsSoftwareRasteriser();
    GpuResources resources;
    // Built from `resources` and `stats`, so both must stay declared above the passes.
    MeshPass meshPass{resources, stats};
    BlendPass blendPass{resources, stats};
    DrawList list;
    RenderTarget world;
    RenderTarget resolved;
    RenderTarget screen;
};

Graphics::Graphics() {
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    // `version` stays 0 if the context does not know the query, which ends here as well.
    if (version < 3) throw std::runtime_error("OpenGL ES 3.0 is not available");
    pipeline = std::make_unique<Pipeline>();
}

// Defined where `Pipeline` is complete, as deleting it requires.
Graphics::~Graphics() = default;

FrameStats Graphics::DrawToWindow() {
    pipeline->DrawFrame(pipeline->AffordableSamples()).CopyToWindow();
    return pipeline->stats;
}

FrameStats Graphics::DrawOffscreen() {
    pipeline->DrawFrame(pipeline->AffordableSamples());
    // Returns only when GL has carried out the commands, not merely queued them.
    glFinish();
    return pipeline->stats;
}

// Draws a whole new frame, raising the draw events again, with the quality's full sample count
// even on a software rasteriser.
Bitmap Graphics::Capture() { return pipeline->DrawFrame(Quality::Current().samples).Read(); }

}  // namespace scrap
