#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

namespace scrap {

class Camera;
class Material;
class Renderer;
struct Mesh;

/// Collects what the world shows in one frame.
class DrawContext {
public:
    /// A lit mesh to draw.
    struct MeshItem {
        const Mesh* mesh;
        /// Into `Matrices()`: its one matrix, or the first of one for each bone.
        size_t firstMatrix;
        bool isSkinned;
        Color tint;
        /// Null when it was added for no renderer.
        const Material* material;
        float distance;
        bool isInView;
        bool castsShadow;
    };

    DrawContext(const Camera& camera, DrawList& list);

    const Camera& GetCamera() const { return camera; }
    /// Unlit triangles in the world. A renderer's are sorted as one group, by its queue, order and centre.
    DrawList& List() { return list; }
    /// Starts another such group, as if at `center`.
    void BeginGroup(Vector3 center, int queue, int order = 0);

    /// A lit mesh, drawn with the renderer's material. It must outlive the frame.
    void AddMesh(const Mesh& mesh, const Matrix& transform, Color tint = Colors::white);
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix> boneMatrices);

    /// Has `renderer` draw itself; one that is not in view only casts its shadow.
    void AddRenderer(Renderer& renderer, const Bounds& bounds, bool isInView, bool castsShadow);
    const std::vector<MeshItem>& Meshes() const { return meshes; }
    const std::vector<Matrix>& Matrices() const { return matrices; }

private:
    void AddItem(const Mesh& mesh, std::span<const Matrix> transforms, bool isSkinned, Color tint);

    const Camera& camera;
    DrawList& list;
    Vector3 eye;
    Vector3 forward;
    /// What the meshes being added have in common.
    MeshItem current;
    std::vector<MeshItem> meshes;
    std::vector<Matrix> matrices;
};

/// Raised for every frame that is drawn, and never without drawing.
namespace DrawEvents {

/// For what stands in the world but is no `Renderer`; not raised without a camera.
Event<DrawContext&>& OnDrawWorld();
/// For the interface, which lies over the world.
Event<DrawList&>& OnDrawScreen();
/// Asked before the world is drawn: whoever hides the whole screen behind something opaque, such as a loading screen,
/// sets it, and the world is left out.
Event<bool&>& OnAskScreenCovered();

}  // namespace DrawEvents

}  // namespace scrap
