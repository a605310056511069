#pragma once

#include "engine/ui/Graphic.h"

namespace scrap {

class ParticleSystem;

/// Paints its object's `ParticleSystem` among the widgets, from the middle of its rectangle.
class CanvasParticles : public Graphic {
public:
    void Paint(Painter& painter, const Area& area) override;
    /// What each live particle covers, in the space of `area`, as `Paint` would draw it there.
    std::vector<Area> QuadAreas(const Area& area);

private:
    void Validate() override;

    Ref<ParticleSystem> system;
};

}  // namespace scrap
