#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace scrap {

/// Draws a model at its object. Without one it is a point that still tells whether it is seen.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Model& GetModel() const { return model; }
    void SetModel(Model value) { model = std::move(value); }
    /// Draws nothing from now on, but keeps its bounds and so takes part in visibility.
    void ClearMaterials() { isDrawn = false; }
    bool IsDrawn() const { return isDrawn && model; }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) override;
    bool CastsShadows() const override { return castShadows; }

    bool castShadows = true;

private:
    Model model;
    bool isDrawn = true;
};

}  // namespace scrap
