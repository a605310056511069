#pragma once

#include "engine/ui/Area.h"

namespace scrap {

class Graphic;

/// One thing that a canvas draws, as laid out: the ink of a text, a sprite, a panel, or one particle.
struct DrawnPiece {
    enum class Kind { Text, Icon, Panel, Particle };
    Kind kind;
    const Graphic* graphic;
    /// In pixels of the screen, Y up.
    Area area;
    /// With the fading of its groups.
    float alpha;
};

}  // namespace scrap
