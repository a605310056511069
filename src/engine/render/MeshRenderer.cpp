/*
 * Places the model's box in the world for visibility and hands its mesh to the draw context,
 * unless drawing was turned off.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawContext.h"

namespace scrap {

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    FIELDS(model, castShadows);
}

Bounds MeshRenderer::WorldBounds() const { return model.LocalBounds().Transformed(GetObject().WorldMatrix()); }

void MeshRenderer::Draw(DrawContext& context) {
    if (IsDrawn()) context.AddMesh(*model.GetMesh(), GetObject().WorldMatrix());
}

}  // namespace scrap
