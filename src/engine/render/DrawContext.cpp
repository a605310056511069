/*
 * Gathers one frame's lit meshes with their matrices, and sorts unlit triangles into groups of the
 * draw list. `AddRenderer` sets `current`, lets the renderer draw itself through this same
 * context, and puts `current` back; each mesh added meanwhile starts as a copy of it. The events
 * through which others join the frame are kept here too.
 */
#include "engine/render/DrawContext.h"

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace scrap {

namespace {

const DrawContext::MeshItem looseItem{.isInView = true, .castsShadow = false};

struct Events {
    Event<DrawContext&> world;
    Event<DrawList&> screen;
    Event<bool&> covered;
};

}  // namespace

DrawContext::DrawContext(const Camera& camera, DrawList& list)
    : camera(camera), list(list), eye(camera.Position()), forward(camera.GetObject().Forward()), current(looseItem) {}

void DrawContext::BeginGroup(Vector3 center, int queue, int order) {
    current.distance = glm::dot(center - eye, forward);
    // The distance runs along the view direction; negated, something 30 ahead sorts as -30, before
    // something 10 ahead as -10.
    list.BeginGroup({queue, order, -current.distance});
}

void DrawContext::AddMesh(const Mesh& mesh, const Matrix& transform, Color tint) {
    AddItem(mesh, {&transform, 1}, false, tint);
}

void DrawContext::AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix> boneMatrices) {
    AddItem(mesh, boneMatrices, true, Colors::white);
}

void DrawContext::AddRenderer(Renderer& renderer, const Bounds& bounds, bool isInView, bool castsShadow) {
    const Material& material = renderer.GetMaterial();
    current = {.tint = material.tint, .material = &material, .isInView = isInView, .castsShadow = castsShadow};
    // Must follow the assignment above, which resets the distance that `BeginGroup` fills in.
    BeginGroup(bounds.Center(), material.renderQueue, renderer.sortingOrder);
    Errors::Guard(renderer, [&] { renderer.Draw(*this); });
    current = looseItem;
}

void DrawContext::AddItem(const Mesh& mesh, std::span<const Matrix> transforms, bool isSkinned, Color tint) {
    MeshItem& item = meshes.emplace_back(current);
    item.mesh = &mesh;
    // An index, since a pointer would dangle once `matrices` grows.
    item.firstMatrix = matrices.size();
    item.isSkinned = isSkinned;
    item.tint = item.tint * tint;
    matrices.insert(matrices.end(), transforms.begin(), transforms.end());
}

Event<DrawContext&>& DrawEvents::OnDrawWorld() { return RunLocal<Events>().world; }

Event<DrawList&>& DrawEvents::OnDrawScreen() { return RunLocal<Events>().screen; }

Event<bool&>& DrawEvents::OnAskScreenCovered() { return RunLocal<Events>().covered; }

}  // namespace scrap
