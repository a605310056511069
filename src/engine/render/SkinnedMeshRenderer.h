#pragma once

#include "engine/render/MeshRenderer.h"

namespace scrap {

/// Draws a model whose shapes each move with a bone: the nearest object of the bone's name below
/// `skeleton`, or else below this object or one above it. A shape whose bone is missing stays at rest.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    /// At a weight of 100 every part is `blendGirth` wider and deeper; 0 is the model as drawn.
    void SetBlendWeight(float value) { blendWeight = value; }
    float BlendWeight() const { return blendWeight; }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) override;

protected:
    void OnParentChanged() override { boundModel = {}; }

private:
    void BindBones() const;
    /// Takes the vertices of one bone from the rest pose to the world.
    Matrix BoneMatrix(size_t index) const;

    Ref<Object> skeleton;
    float blendWeight = 0;
    float blendGirth = 0.03f;
    mutable Model boundModel;
    mutable std::vector<Ref<Object>> bones;
};

}  // namespace scrap
