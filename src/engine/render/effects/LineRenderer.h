#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace scrap {

/// A band through points of the world, or a row of sprites marching along them.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void Clear() { positions.clear(); }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) override;

    Color color;
    float width = 0.3f;

private:
    std::vector<Vector3> WorldPoints() const;
    void DrawMarks(DrawContext& context, const std::vector<Vector3>& points) const;

    std::vector<Vector3> positions;
    /// Whether the positions are in its object's space.
    bool isLocal = false;
    /// Drawn this much above its positions, to stay clear of the ground.
    float lift = 0;
    /// Whether it lies flat instead of turning to the camera.
    bool flat = false;
    bool onTop = false;
    Sprite sprite;
    /// Above 0 the sprite is repeated this far apart, pointing along the line and moving at `scrollSpeed`.
    float spacing = 0;
    float scrollSpeed = 0;
};

}  // namespace scrap
