/*
 * Poses each shape of a mesh by the object that stands for its bone. WorldBounds and Draw both
 * call BindBones first, which looks the objects up and caches them for the current mesh, and then
 * take each shape's matrix from BoneMatrix. The objects' poses are read afresh each time, so a
 * moving skeleton needs no new binding.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"

namespace scrap {

REGISTER_TYPE(SkinnedMeshRenderer);

namespace {

constexpr float fullBlendWeight = 100;

// Searches below `from`, then below each ancestor in turn, so the closest enclosing subtree wins;
// null when the topmost one has no match either.
Object* FindNearest(const Object* from, const std::string& name) {
    for (; from; from = from->Parent()) {
        if (Object* found = from->FindBelow(name)) return found;
    }
    return nullptr;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Base<MeshRenderer>();
    FIELDS(skeleton, blendWeight, blendGirth);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetModel().GetMesh();
    if (!mesh || mesh->vertices.empty()) return MeshRenderer::WorldBounds();
    BindBones();
    Bounds bounds;
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!mesh->bones[i].bounds.IsEmpty()) bounds.Add(mesh->bones[i].bounds.Transformed(BoneMatrix(i)));
    }
    return bounds;
}

void SkinnedMeshRenderer::Draw(DrawContext& context) {
    if (!IsDrawn()) return;
    BindBones();
    std::vector<Matrix> matrices(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) matrices[i] = BoneMatrix(i);
    context.AddSkinnedMesh(*GetModel().GetMesh(), matrices);
}

// Binds again only for another mesh or after OnParentChanged has emptied `boundModel`, since a new
// parent can change which object is nearest.
void SkinnedMeshRenderer::BindBones() const {
    if (boundModel.GetMesh() == GetModel().GetMesh()) return;
    boundModel = GetModel();
    bones.clear();
    const Object* root = skeleton ? skeleton.Get() : &GetObject();
    for (const Mesh::Bone& bone : boundModel.GetMesh()->bones) {
        // Other bones still get a null entry, which keeps `bones` in step with the mesh's own
        // list.
        const bool isNeeded = !bone.name.empty() && !bone.bounds.IsEmpty();
        bones.emplace_back(isNeeded ? FindNearest(root, bone.name) : nullptr);
    }
}

Matrix SkinnedMeshRenderer::BoneMatrix(size_t index) const {
    const Mesh::Bone& bone = boundModel.GetMesh()->bones[index];
    const Object* mover = bones[index].Get();
    // Brings the joint to the mover's origin: with a joint at height 1, a vertex at 1.5 ends 0.5
    // above it in the mover's space.
    const Matrix posed =
        mover ? glm::translate(mover->WorldMatrix(), -bone.joint.value_or(Vector3(0))) : GetObject().WorldMatrix();
    if (blendWeight == 0 || bone.bounds.IsEmpty()) return posed;

    // Weight 50 with a `blendGirth` of 0.03 gives 1.015. Scaling about the centre widens the shape
    // without shifting it.
    const float girth = 1 + blendGirth * blendWeight / fullBlendWeight;
    const Vector3 center = bone.bounds.Center();
    return glm::translate(glm::scale(glm::translate(posed, center), {girth, 1, girth}), -center);
}

}  // namespace scrap
