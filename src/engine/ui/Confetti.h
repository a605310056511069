#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace scrap {

/// Particles on a canvas. They fly out of its rectangle whenever its object is switched on.
class Confetti : public Graphic {
public:
    static void Describe(Fields<Confetti>& fields);

    void Play();
    void Paint(Painter& painter, const Area& area) override;

protected:
    void OnEnable() override { Play(); }

private:
    /// Without a sprite they are tumbling slips of paper.
    Sprite sprite;
    std::vector<Color> colors;
    int count = 40;
    /// With it they come evenly and for ever; without, in one burst.
    bool loop = false;
    float lifetime = 1.8f;
    /// Ranges.
    Vector2 speed{200, 700};
    Vector2 size{10, 18};
    /// Degrees to either side of straight up.
    float spread = 180;
    float gravity = 420;

    double startTime = 0;
};

}  // namespace scrap
