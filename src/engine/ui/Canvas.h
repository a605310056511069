#pragma once

#include "engine/ui/Widget.h"

namespace scrap {

class Camera;
class DrawContext;
class DrawList;

NAMED_ENUM(CanvasSpace, Screen, World);

/// The root of a tree of widgets. A screen canvas covers the window and is at least 540 x 960 units large.
/// A world canvas lies in its object's XY plane, is read from -Z, and takes its size from its `Rect`.
/// Below either, positions are in canvas units.
class Canvas : public Widget {
public:
    static void Describe(Fields<Canvas>& fields);

    static inline const Vector2 referenceSize{540, 960};
    /// Pixels to a unit of the screen canvases.
    static float ScreenScale();
    /// The window in units of the screen canvases.
    static Vector2 ScreenSize();

    /// The enabled ones; those on the screen from the lowest to the topmost.
    static const std::vector<Canvas*>& All(CanvasSpace space);

    bool IsOnScreen() const { return space == CanvasSpace::Screen; }

    /// Between pixels and the space in which the objects of a screen canvas have their `Position`.
    Vector3 FromScreen(Vector2 pixels) const;
    Vector2 ToScreen(Vector3 position) const;
    /// From the units of a screen canvas to pixels.
    static Matrix ScreenMatrix();

    void DrawOnScreen(DrawList& list) const;
    void DrawInWorld(DrawContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where a world canvas is drawn: at its place, or slid back into view.
    Vector3 DrawnCenter(const Camera& camera, float pixelsPerUnit, float metresPerUnit) const;

    CanvasSpace space = CanvasSpace::Screen;
    /// A higher one is drawn later and pressed first.
    int order = 0;
    /// In the world: metres to a unit, whether it turns to the camera, and whether things in front hide it.
    float unit = 0.02f;
    bool faceCamera = true;
    bool depthTest = false;
    /// In the world: a rectangle that its place puts across the screen's edge is slid back in, by at most its own
    /// size, so that it leaves the screen only along with its place.
    bool keepInView = false;
    /// Its place among the see-through things of the world: see `Material::renderQueue`.
    int queue = 4000;
};

}  // namespace scrap
