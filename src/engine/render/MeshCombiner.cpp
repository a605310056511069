/*
 * Merges the meshes of suitable renderers into one mesh for each pairing of layer and shadow
 * casting, as a single renderer can have only one of each. Positions are brought into the
 * combiner's own space and tints are baked into the vertex colours. Each merged mesh then goes to
 * a new child object, remembered in `results` so that later calls leave it alone.
 */
#include "engine/render/MeshCombiner.h"

#include <map>

#include "engine/core/Lists.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace scrap {

REGISTER_TYPE(MeshCombiner);

namespace {

/// What the renderers that share a combined mesh have in common.
struct Kind {
    int layer;
    bool castsShadows;

    auto operator<=>(const Kind&) const = default;
};

bool CanCombine(const MeshRenderer& renderer) {
    const Material& material = renderer.GetMaterial();
    return renderer.IsActiveAndEnabled() && renderer.IsDrawn() && !renderer.HasSharedMaterial() &&
           material.isCutOut == 0 && material.tint.a == 1 && !dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
}

/// From the local poses, so that it holds at any scale of `root`.
Matrix RelativeMatrix(const Object& object, const Object& root) {
    // The recursion climbs the parents until it meets `root`, so `root` must be the object itself
    // or one of its ancestors.
    if (&object == &root) return Matrix(1);
    return RelativeMatrix(*object.Parent(), root) *
           Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

}  // namespace

void MeshCombiner::Describe(Fields<MeshCombiner>& fields) { ACTIONS(CombineMeshes); }

void MeshCombiner::CombineMeshes() {
    std::map<Kind, Mesh> meshes;
    for (const Ref<MeshRenderer>& source : GetObject().GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly)) {
        // Earlier results are children too and would pass the test, so they are left out by name
        // of the list; otherwise they would be merged again.
        if (!CanCombine(*source) || Contains(results, source)) continue;
        meshes[{source->GetObject().GetLayer().index, source->castShadows}].Append(
            *source->GetModel().GetMesh(), RelativeMatrix(source->GetObject(), GetObject()),
            ToVector(source->GetMaterial().tint));
        // Keeps the source from being drawn twice, and from being taken in again by a later call.
        source->SetEnabled(false);
    }
    for (auto& [kind, mesh] : meshes) {
        mesh.vertices.shrink_to_fit();
        // `Append` leaves the bounds alone, and the mesh is constant once it is handed over below.
        mesh.UpdateBounds();
        Object& holder = Object::Create("Combined", &GetObject());
        holder.SetLayer({kind.layer});
        MeshRenderer& result = holder.AddComponent<MeshRenderer>();
        result.SetModel(Model(std::make_shared<const Mesh>(std::move(mesh))));
        result.castShadows = kind.castsShadows;
        results.emplace_back(result);
    }
}

}  // namespace scrap
