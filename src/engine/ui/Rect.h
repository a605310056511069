#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Area.h"

namespace scrap {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Layout;

/// The axes on which a rectangle takes the size of its text or of its layout's children.
NAMED_ENUM(Fit, None, Width, Height, Both);

/// The rectangle of an object on a canvas, in canvas units. An axis of size 0 stretches over the parent;
/// an object on a canvas that names no `Rect` gets one that fills its parent. The layout moves the object's
/// local position along with the pivot, so the object's own moves and tweens work as they do anywhere.
class Rect : public Component {
public:
    static void Describe(Fields<Rect>& fields);

    /// The object's rectangle, which is added when there is none.
    static Rect& Of(Object& object);

    /// As last laid out.
    Vector2 Size() const { return laidOutSize; }
    void SetSize(Vector2 value);
    /// The rectangle in the object's own space, whose origin is the pivot.
    Area LocalArea() const;

    /// The distance from the anchor.
    Vector2 Offset() const;
    void SetOffset(Vector2 value);
    Vector2 Pivot() const { return pivot.value_or(Vector2(0.5f)); }
    /// The object stays where it is, so the rectangle shifts.
    void SetPivot(Vector2 value);

    Tween TweenOffset(Vector2 end, float duration);
    Tween TweenPivot(Vector2 end, float duration);

    /// Puts the pivot at a point of the screen, in pixels.
    void PlaceAtScreenPoint(Vector2 pixels);
    /// Puts the pivot where the main camera shows a point; with `keepOnScreen` the rectangle stays within view.
    void PlaceAtWorldPoint(Vector3 point);
    /// Places it over `target` at once and then after the camera's move of every frame, while `target` exists.
    void Follow(Ref<Object> target);
    void StopFollowing() { Follow(nullptr); }
    /// The middle of the rectangle in pixels; only on a screen canvas.
    Vector2 ScreenCenter() const;
    /// In pixels, on a screen canvas.
    Area ScreenArea() const;
    /// A point of the screen in the object's own space; none at scale 0.
    std::optional<Vector2> ScreenToLocal(Vector2 pixels) const;

    /// Lays out this rectangle, and whatever depends on it, at once.
    void RebuildLayout();
    /// Has it laid out at the end of the frame. The widgets call this themselves.
    void MarkLayoutDirty();

    /// Null while it stands on none.
    Canvas* GetCanvas() const;
    /// The group on its own object, if any.
    const CanvasGroup* Group() const { return group.Get(); }
    /// How many rectangles this run has made; what is known of where they stand holds while it stays the same.
    static std::uint64_t MadeCount();

protected:
    void Validate() override;
    void OnCreate() override;
    void OnEnable() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override;

private:
    friend class CanvasWalk;
    friend class Layout;
    friend class LayoutQueue;
    friend class Text;
    friend class Widget;

    Rect* ParentRect() const;
    /// The active children, in order.
    const std::vector<Ref<Rect>>& ChildRects();
    void FindWidgets();
    bool IsFitted(int axis) const;
    bool IsSizedByContent() const;
    bool IsInLayout() const;
    Rect& LayoutRoot();
    /// The size it asks for in `room`. An axis of size 0 fills the room where `stretch` says so, and
    /// otherwise takes the size of the content.
    Vector2 Measure(Vector2 room, glm::bvec2 stretch);
    Vector2 ContentSize(float width);
    void PlaceInParent();
    void PlaceByLayout(Vector2 pivotPoint, Vector2 newSize);
    void Shift(Vector2 by);
    void ArrangeChildren();

    Anchor anchor = Anchor::Center;
    /// 0 stretches.
    Vector2 size{0};
    Vector2 offset{0};
    /// Kept free of the parent's left, top, right and bottom edge.
    Vector4 margin{0};
    /// When given, it is this point that stands at the anchor. Otherwise the rectangle lines up with the
    /// anchor's edges and turns about its middle.
    std::optional<Vector2> pivot;
    Fit fit = Fit::None;
    Vector2 minSize{0};
    Vector2 maxSize{0};
    /// In a layout: takes the room that is left, or is left alone.
    bool grow = false;
    bool ignoreLayout = false;
    /// Hides what its children draw outside it.
    bool clip = false;
    /// Drawn over the rest of its canvas, and never clipped.
    bool onTop = false;
    bool keepOnScreen = true;

    Vector2 laidOutSize{0};
    /// Where the layout last put the pivot, and under which parent.
    Vector2 placedAt{0};
    Ref<Object> placedUnder;
    Ref<Object> followed;
    std::vector<Ref<Rect>> childRects;
    bool childrenKnown = false;
    bool wasPlaced = false;
    bool queued = false;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Control> control;
    Ref<Layout> layout;
    std::vector<Ref<Graphic>> graphics;
};

}  // namespace scrap
