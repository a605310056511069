#pragma once

#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawnPiece.h"
#include "engine/ui/Widget.h"

namespace scrap {

class Camera;
class DrawContext;
class DrawList;
class Frustum;

NAMED_ENUM(CanvasSpace, Screen, World);
/// What a world canvas does while it covers something kept in sight (see `KeptInSight`): nothing; fade down; or
/// rise over it, and fade only where that would take it far from its place.
NAMED_ENUM(GiveWay, Never, Fade, Rise);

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

    /// What it draws, in pixels of the screen, as `camera` shows the world (none leaves out a world canvas); for
    /// checks of the layout.
    std::vector<DrawnPiece> DrawnPieces(const Camera* camera) const;

    /// What the groups above its object add up to.
    GroupState GroupsAbove() const;

    /// Whether an opaque panel of its own, or of one of its children, hides the whole screen.
    bool CoversScreen() const;
    void DrawOnScreen(DrawList& list) const;
    void DrawInWorld(DrawContext& context) const;
    /// Fades the world canvases that give way while they cover something kept in sight, and back when they no
    /// longer do.
    static void GiveWayAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class KeptInSight;
    struct Placing;

    /// Where, how large and how turned it is drawn, slid into view and lifted out of the way or at its place, in
    /// `camera`'s view; empty when it is out of view.
    struct InView {
        Matrix matrix;
        float pixelsPerUnit;
        /// The pixels its widgets cover, where that was measured on the way.
        std::optional<Area> area;
        /// The same before it was lifted out of the way.
        std::optional<Area> unlifted;
    };
    /// `beyond` tells whether it was slid in as far as it may go and still does not fit. `measured` asks for the
    /// areas where it faces the camera, which costs one walk over its widgets.
    std::optional<InView> ViewIn(const Camera& camera, bool keptInView, bool lifted, bool* beyond = nullptr,
                                 bool measured = false, const Frustum* frustum = nullptr) const;
    /// The pixels its widgets cover, kept in view, and lifted out of the way or not.
    std::optional<Area> AreaOnScreen(const Camera& camera, bool lifted = false) const;
    std::optional<Area> AreaIn(const Camera& camera, const Matrix& matrix) const;
    /// The same from a matrix that leads to the screen's pixels.
    std::optional<Area> AreaIn(const Matrix& toPixels) const;
    /// The move, in pixels, that brings `area`, drawn at `center`, back into view.
    Vector2 IntoView(const Camera& camera, Vector3 center, const Area& area, bool* beyond) const;
    /// The alpha that it is drawn with, after giving way and keeping in view.
    float DrawnAlpha() const { return wayAlpha * viewAlpha; }

    CanvasSpace space = CanvasSpace::Screen;
    /// A higher one is drawn later and pressed first.
    int order = 0;
    /// In the world: metres to a unit, whether it turns to the camera, and whether things in front hide it.
    float unit = 0.02f;
    bool faceCamera = true;
    bool depthTest = false;
    /// In the world: what it draws, when its place puts that across the screen's edge, is slid back in by at most its
    /// own size; it is gone while its place is off the screen, so that it never stands on the edge for an owner out
    /// of sight, and where sliding is not enough it goes rather than show cut.
    bool keepInView = false;
    float viewAlpha = 1;
    /// In the world.
    GiveWay giveWay = GiveWay::Never;
    /// Whether it gives way to things of the world as well as to widgets and labels; not on an overlay that hides the
    /// world, such as the map, where what it would clear lies out of sight behind it.
    bool clearsThings = true;
    float wayAlpha = 1;
    /// Pixels up the screen.
    float wayLift = 0;
    /// Whether it has given way since it was enabled; until then it goes straight to its place, so that it never
    /// shows where it was not to be.
    bool hasGivenWay = false;
    /// The labels that it gave way to when last placed, and goes on giving way to while it meets them.
    std::vector<const Canvas*> gaveWayTo;
    /// How far it was from the camera when it was last placed.
    float eyeDistance = 0;
    /// Where it stood among the canvases of the world when they were last placed.
    size_t lookIndex = 0;
    /// Its place among the see-through things of the world: see `Material::renderQueue`.
    int queue = 4000;
    GroupsUp groupsAbove;
};

}  // namespace scrap
