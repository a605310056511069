#include "engine/ui/CanvasParticles.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Painter.h"

namespace scrap {

REGISTER_TYPE(CanvasParticles);

void CanvasParticles::Paint(Painter& painter, const Area& area) {
    const Matrix frame = Compose(Vector3(area.Center(), 0), noRotation, Vector3(1));
    system->BuildQuads(frame, noRotation,
                       [&painter](const DrawStyle& look, const auto& corners) { painter.DrawQuad(look, corners); });
}

void CanvasParticles::Validate() {
    Graphic::Validate();
    system = GetObject().RequireComponent<ParticleSystem>();
}

}  // namespace scrap
