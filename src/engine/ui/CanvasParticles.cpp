/*
 * Turns the particles of a system into quads around the middle of a widget's area, either to paint
 * them or to measure them. Both ways build the same frame, so the measured areas match what is
 * painted.
 */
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

// Each box starts inside out, so that the first corner sets both its ends.
std::vector<Area> CanvasParticles::QuadAreas(const Area& area) {
    std::vector<Area> areas;
    const Matrix frame = Compose(Vector3(area.Center(), 0), noRotation, Vector3(1));
    system->BuildQuads(frame, noRotation, [&areas](const DrawStyle&, const auto& corners) {
        Area quad{Vector2(infinity), Vector2(-infinity)};
        for (const DrawVertex& corner : corners) {
            quad.min = glm::min(quad.min, Vector2(corner.position));
            quad.max = glm::max(quad.max, Vector2(corner.position));
        }
        areas.push_back(quad);
    });
    return areas;
}

// Painting and measuring use the system without testing for it, so it must be found here first.
void CanvasParticles::Validate() {
    Graphic::Validate();
    system = GetObject().RequireComponent<ParticleSystem>();
}

}  // namespace scrap
