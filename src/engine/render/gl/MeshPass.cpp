/*
 * Draws a frame's lit meshes in two steps. `Prepare` batches the meshes, uploads the streamed
 * ones, sets the depth and blend state and, with a sun, fills the shadow map; `Draw` then relies
 * on all of this, so it has to come second. Both send their calls through `Issue`. Program
 * variants are chosen by surface, shadows and holes, and get their uniforms again whenever they
 * are selected.
 */
#include "engine/render/gl/MeshPass.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Noise.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Shaders.h"

namespace scrap {

namespace {

// `Draw` binds the textures to these units and `UseLitProgram` points the samplers at them, so the
// two must agree.
constexpr int shadowUnit = 1;
constexpr int rippleUnit = 2;
/// The seconds after which the ripples are back where they began.
constexpr double ripplePeriod = 400;

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// Red holds fine ripples mixed from two frequencies, green holds broad ones. The weights 0.7 and
// 0.3 add up to 1, so the mix stays within the range of the noise. The noise tiles, which lets the
// repeating texture go on without seams.
Bitmap PaintRipples() {
    constexpr int size = 128;
    Bitmap picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 point = Vector2(x, y) / float(size);
            const float fine = TilingNoise(point, 13) * 0.7f + TilingNoise(point, 23) * 0.3f;
            picture.At(x, y) = Pixel::From(Vector4(fine, TilingNoise(point, 4), 0, 1));
        }
    }
    return picture;
}

void SetLight(Program& program, const Environment& environment) {
    program.Set("toSun", -environment.SunDirection());
    program.Set("sunColor", Rgb(environment.sunColor) * environment.sunStrength);
    program.Set("skyColor", Rgb(environment.skyColor) * environment.ambientStrength);
    program.Set("groundColor", Rgb(environment.groundColor) * environment.ambientStrength);
    program.Set("hazeColor", Rgb(environment.hazeColor));
    // Passed as start and length: haze from 20 to 60 becomes (20, 40). The length stays at 0.01 or
    // more, even if the end lies before the start.
    program.Set("hazeRange",
                Vector2(environment.hazeStart, std::max(environment.hazeEnd - environment.hazeStart, 0.01f)));
    const PostProcessProfile& profile = PostProcessVolume::Current().profile;
    program.Set("grading", Vector3(profile.exposure, profile.contrast, profile.saturation));
}

// Turns fractions of the target into pixels, while the position's z goes through unchanged. The
// radius depends on the height alone, so the hole stays round: a size of 0.5 at a height of 1080
// gives 270 pixels.
void SetHole(Program& program, const Material& material, Vector2 size) {
    const Vector2 center = Vector2(material.cutOutPosition) * size;
    program.Set("hole", Vector4(center, material.cutOutPosition.z, material.cutOutSize * size.y / 2));
}

}  // namespace

MeshPass::MeshPass(GpuResources& resources, FrameStats& stats)
    : resources(resources),
      stats(stats),
      stream(GpuMesh::ForLitVertices()),
      litPrograms(shaders::lit),
      depthPrograms(shaders::depth),
      ripples(PaintRipples(), Texture::Sampling::Repeating) {}

void MeshPass::Prepare(const DrawContext& context, const std::optional<SunView>& sunView) {
    batcher.Build(context);
    stream->Fill(std::as_bytes(std::span(batcher.StreamVertices())), batcher.StreamIndices(), true);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Needed in each frame, because `Draw` ends with depth writes off and blending on. With the
    // mask off, a depth buffer could not even be cleared.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Stored first, since `DrawShadowMap` reads it. Without a sun it is empty, which also leaves
    // the shadow code out of the lit programs.
    sun = sunView;
    if (sun) DrawShadowMap();
}

void MeshPass::Draw(const Camera& camera, Vector2Int size) {
    shadowMap.Bind(shadowUnit);
    resources.Bind(ripples, rippleUnit);
    // The shadow map was drawn with the front faces culled.
    glCullFace(GL_BACK);
    DrawSurface(Mesh::Solid, camera, size);
    DrawSurface(Mesh::Water, camera, size);
    // Translucent surfaces come last, so that they blend over the finished solid ones and the
    // water. They are tested against that depth but write none, so they do not cut each other out.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawSurface(Mesh::Translucent, camera, size);
}

void MeshPass::DrawShadowMap() {
    shadowMap.Begin(Quality::Current().shadowMapSize);
    // Only the far sides cast, so that no face in the sun can shadow itself.
    glCullFace(GL_FRONT);
    Program& program = depthPrograms.Use("");
    program.Set("viewProjection", sun->viewProjection);
    for (const MeshBatcher::Call& call : batcher.ShadowCalls()) Issue(program, call);
    shadowMap.End();
}

void MeshPass::DrawSurface(Mesh::Surface surface, const Camera& camera, Vector2Int size) {
    Program* program = nullptr;
    bool hadHole = false;
    for (const MeshBatcher::Call& call : batcher.Calls(surface)) {
        const bool hasHole = call.effects && call.effects->HasHole();
        // A program is selected for the first call and again only when the need for a hole
        // changes, so a run of like calls shares one setup. A surface without calls selects none.
        if (!program || hasHole != hadHole) program = &UseLitProgram(surface, hasHole, camera);
        hadHole = hasHole;
        if (hasHole) SetHole(*program, *call.effects, size);
        program->Set("normalMatrix", NormalMatrix(call.transform));
        program->Set("tint", ToVector(call.tint));
        // Uniforms keep their values between draws, so a call without effects has to clear the
        // flash of the one before.
        program->Set("flash", ToVector(call.effects ? call.effects->flash : Colors::clear));
        Issue(*program, call);
        stats.triangles += int(call.indexCount / 3);
    }
}

Program& MeshPass::UseLitProgram(Mesh::Surface surface, bool hasHole, const Camera& camera) {
    std::string defines;
    if (sun) defines += "#define SHADOWS\n";
    if (sun && Quality::Current().softShadows && surface == Mesh::Solid) defines += "#define SOFT_SHADOWS\n";
    if (surface == Mesh::Water) defines += "#define WATER\n";
    if (surface == Mesh::Translucent) defines += "#define TRANSLUCENT\n";
    if (hasHole) defines += "#define HOLE\n";

    // Each program has its own uniforms, so everything that calls have in common is set after
    // every selection, not once per frame.
    Program& program = litPrograms.Use(defines);
    program.Set("viewProjection", camera.ViewProjection());
    program.Set("eye", camera.Position());
    program.Set("viewDirection", camera.GetObject().Forward());
    program.Set("ripples", rippleUnit);
    // The remainder is taken in double precision, before the value is narrowed, so that the motion
    // stays smooth after a long run. At 1000 seconds it is 200, which gives a phase of 0.5.
    program.Set("ripplePhase", float(std::fmod(Time::Now(), ripplePeriod) / ripplePeriod));
    SetLight(program, Environment::Current());
    if (sun) {
        program.Set("shadowMap", shadowUnit);
        program.Set("sunViewProjection", sun->viewProjection);
        program.Set("shadowTexelSize", sun->texelSize);
        program.Set("shadowTexel", 1.0f / Quality::Current().shadowMapSize);
    }
    return program;
}

// Expects `program` to be in use. A call without a mesh of its own draws from the shared stream
// that `Prepare` filled. Shadow calls count as draws here, but triangles are counted only in
// `DrawSurface`.
void MeshPass::Issue(Program& program, const MeshBatcher::Call& call) {
    program.Set("transform", call.transform);
    // In a left-handed world the faces that look at the viewer wind clockwise.
    glFrontFace(IsMirroring(call.transform) ? GL_CCW : GL_CW);
    (call.mesh ? resources.CopyOf(*call.mesh) : *stream).Draw(call.firstIndex, call.indexCount);
    ++stats.draws;
}

}  // namespace scrap
