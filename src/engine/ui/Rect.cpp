/*
 * Works out where a rectangle stands and how large it is, and writes the result to the object's
 * local position and `laidOutSize`. `MarkLayoutDirty` only queues it; `RebuildLayout` climbs to
 * the topmost rectangle concerned, places that and walks down through `ArrangeChildren`. Each
 * parent thus has its size before its children are placed, by themselves or by its `Layout`.
 * `placedAt` remembers the last result, which lets the object's own moves be told apart from the
 * layout's.
 */
#include "engine/ui/Rect.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutQueue.h"

namespace scrap {

REGISTER_TYPE(Rect);

void Rect::Describe(Fields<Rect>& fields) {
    FIELDS(anchor, size, offset, margin, pivot, fit, minSize, maxSize, grow, ignoreLayout, clip, onTop, keepOnScreen);
    INSPECT(Size, Offset);
}

Rect& Rect::Of(Object& object) {
    if (Rect* existing = object.GetComponent<Rect>()) return *existing;
    Rect& added = object.AddComponent<Rect>();
    added.FindWidgets();
    return added;
}

void Rect::Validate() {
    // Until the first layout `Size` answers with the given size, which is 0 on a stretching axis.
    laidOutSize = size;
    FindWidgets();
}

namespace {

struct RectsMade {
    std::uint64_t count = 0;
};

}  // namespace

std::uint64_t Rect::MadeCount() { return RunLocal<RectsMade>().count; }

void Rect::OnCreate() {
    ++RunLocal<RectsMade>().count;
    FindWidgets();
    // Other components may note the position as they are created.
    if (!IsInLayout()) PlaceInParent();
}

void Rect::OnChildrenChanged() {
    childrenKnown = false;
    MarkLayoutDirty();
}

// Layout reads these references instead of searching the components, so this has to run again when
// the object's widgets change.
void Rect::FindWidgets() {
    canvas = GetComponent<Canvas>();
    group = GetComponent<CanvasGroup>();
    control = GetComponent<Control>();
    layout = GetComponent<Layout>();
    graphics.clear();
    for (const auto& component : GetObject().Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics.emplace_back(graphic);
    }
}

Canvas* Rect::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

// May add a `Rect` to a bare parent, but only on a canvas. A canvas has no parent rectangle, even
// when its object stands below another one, and so ends every climb.
Rect* Rect::ParentRect() const {
    Object* parent = GetObject().Parent();
    if (canvas || !parent) return nullptr;
    if (Rect* existing = parent->GetComponent<Rect>()) return existing;
    return GetCanvas() ? &Of(*parent) : nullptr;
}

const std::vector<Ref<Rect>>& Rect::ChildRects() {
    if (childrenKnown) return childRects;
    std::vector<Ref<Rect>> found;
    for (Object* child : GetObject().Children()) {
        // A nested canvas is left out because it is a root that lays itself out.
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>()) found.emplace_back(Of(*child));
    }
    childrenKnown = true;
    return childRects = std::move(found);
}

// With the pivot at (0, 0.5), a size of 100 by 40 reaches from (0, -20) to (100, 20).
Area Rect::LocalArea() const { return {-Pivot() * laidOutSize, (1.0f - Pivot()) * laidOutSize}; }

void Rect::SetSize(Vector2 value) {
    size = value;
    // A positive axis counts at once; one of 0 keeps its last size until the layout has run.
    // Setting (120, 0) on 200 by 50 gives 120 by 50 for now.
    laidOutSize = glm::mix(laidOutSize, value, glm::greaterThan(value, Vector2(0)));
    MarkLayoutDirty();
}

// Includes what the object has moved by itself: with an offset of 10, placed at 30 and now at 35,
// it is 15.
Vector2 Rect::Offset() const { return offset + Vector2(GetObject().LocalPosition()) - placedAt; }

void Rect::SetOffset(Vector2 value) { Shift(value - Offset()); }

void Rect::Shift(Vector2 by) {
    if (by != Vector2(0)) GetObject().SetLocalPosition(GetObject().LocalPosition() + Vector3(by, 0));
}

void Rect::SetPivot(Vector2 value) {
    const Vector3 position = GetObject().LocalPosition();
    pivot = value;
    RebuildLayout();
    // The rebuild may have moved the object to suit the new pivot, so its old position is put
    // back. Within a layout the position is the layout's to decide.
    if (!IsInLayout()) GetObject().SetLocalPosition(position);
}

Tween Rect::TweenOffset(Vector2 end, float duration) {
    return Tweens::To(
        GetObject(), [this] { return Offset(); }, [this](Vector2 value) { SetOffset(value); }, end, duration);
}

Tween Rect::TweenPivot(Vector2 end, float duration) {
    return Tweens::To(
        GetObject(), [this] { return Pivot(); }, [this](Vector2 value) { SetPivot(value); }, end, duration);
}

void Rect::PlaceAtScreenPoint(Vector2 pixels) {
    if (const Canvas* root = GetCanvas()) GetObject().SetPosition(root->FromScreen(pixels));
}

void Rect::PlaceAtWorldPoint(Vector3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vector2 pixels = camera->WorldToScreenPoint(point);
    // The range in which the pivot keeps both edges in view. For a width of 100 with the pivot in
    // the middle, a scale of 2 and a screen of 1920, it is 100 to 1820.
    const Vector2 lowest = -LocalArea().min * Canvas::ScreenScale();
    const Vector2 highest = Vector2(Screen::Size()) - LocalArea().max * Canvas::ScreenScale();
    for (int axis : {0, 1}) {
        // A stretching axis is not held back, nor is one larger than the screen, whose limits
        // would be the wrong way round for `std::clamp`.
        if (keepOnScreen && size[axis] + IsFitted(axis) > 0 && lowest[axis] <= highest[axis]) {
            pixels[axis] = std::clamp(pixels[axis], lowest[axis], highest[axis]);
        }
    }
    PlaceAtScreenPoint(pixels);
}

void Rect::Follow(Ref<Object> target) {
    // A null target only clears this; the queue drops the rectangle at its next run.
    followed = target;
    if (!target) return;
    PlaceAtWorldPoint(target->Position());
    RunLocal<LayoutQueue>().AddFollower(*this);
}

Vector2 Rect::ScreenCenter() const {
    const Canvas* root = GetCanvas();
    return root ? root->ToScreen(GetObject().TransformPoint(Vector3(LocalArea().Center(), 0))) : Vector2(0);
}

Area Rect::ScreenArea() const {
    const Canvas* root = GetCanvas();
    if (!root) return {};
    const Area local = LocalArea();
    const Vector2 a = root->ToScreen(GetObject().TransformPoint(Vector3(local.min, 0)));
    const Vector2 b = root->ToScreen(GetObject().TransformPoint(Vector3(local.max, 0)));
    // Sorted again, since a negative scale swaps the corners.
    return {glm::min(a, b), glm::max(a, b)};
}

std::optional<Vector2> Rect::ScreenToLocal(Vector2 pixels) const {
    const Canvas* root = GetCanvas();
    const Vector3 scale = GetObject().WorldScale();
    if (!root || scale.x == 0 || scale.y == 0) return std::nullopt;
    return GetObject().InverseTransformPoint(root->FromScreen(pixels));
}

bool Rect::IsFitted(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

// Outside a layout a size of 0 means stretching, so only `fit` counts there.
bool Rect::IsSizedByContent() const { return fit != Fit::None || ((size.x <= 0 || size.y <= 0) && IsInLayout()); }

bool Rect::IsInLayout() const {
    const Rect* parent = ParentRect();
    return parent && parent->layout && !ignoreLayout;
}

// A child's size can shift its siblings and alter what its parent asks for, so the climb goes on
// through all nested layouts. A row in a column in a plain panel leads to the column.
Rect& Rect::LayoutRoot() { return IsInLayout() ? ParentRect()->LayoutRoot() : *this; }

void Rect::MarkLayoutDirty() {
    // An inactive object is not queued; `OnEnable` marks it when it comes back.
    if (GetObject().IsActive()) RunLocal<LayoutQueue>().AddDirty(*this);
}

void Rect::RebuildLayout() {
    if (!GetCanvas()) return;
    Rect& root = LayoutRoot();
    root.PlaceInParent();
    root.ArrangeChildren();
}

Vector2 Rect::ContentSize(float width) {
    // A layout decides alone; graphics on the same object count only without one.
    if (layout) return layout->PreferredSize(width);
    Vector2 largest(0);
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) largest = glm::max(largest, graphic->PreferredSize(width));
    }
    return largest;
}

// `room` includes the margin and the result does not, so `MeasureItems` adds it back.
Vector2 Rect::Measure(Vector2 room, glm::bvec2 stretch) {
    room -= SizeOfInsets(margin);
    // The width comes first, as the height of wrapped text depends on it.
    Vector2 result(room.x, 0);
    if (maxSize.x > 0) result.x = maxSize.x;
    for (int axis : {0, 1}) {
        if (IsFitted(axis) || (size[axis] <= 0 && !stretch[axis])) {
            // For y, `result.x` is by now the final width: a text limited to 200 that needs only
            // 150 has its height measured at 150.
            result[axis] = ContentSize(result.x)[axis];
        } else {
            result[axis] = size[axis] > 0 ? size[axis] : room[axis];
        }
        if (maxSize[axis] > 0) result[axis] = std::min(result[axis], maxSize[axis]);
        // Applied last, so the minimum wins over a smaller maximum.
        result[axis] = std::max(result[axis], minSize[axis]);
    }
    return result;
}

void Rect::PlaceInParent() {
    if (canvas) {
        // A world canvas has no room to fill, so an axis of size 0 takes the size of its content.
        laidOutSize = canvas->IsOnScreen() ? Canvas::ScreenSize() : Measure(Vector2(infinity), glm::bvec2(false));
        return;
    }
    const Rect* parent = ParentRect();
    if (!parent) return;

    const Area room = parent->LocalArea();
    // What fits its content is not squeezed by a small parent, such as the bare root of a world canvas.
    laidOutSize = Measure({IsFitted(0) ? infinity : room.Size().x, room.Size().y}, glm::bvec2(true));
    Vector2 point = room.Inset(margin).At(FractionOf(anchor)) + offset;
    for (int axis : {0, 1}) {
        const bool isStretched = size[axis] <= 0 && !IsFitted(axis);
        // Without a pivot of its own, the rectangle is moved until its edge meets the anchor: at
        // the left edge, a width of 100 puts its middle 50 to the right. A stretched axis needs
        // this even with a pivot, or it would not cover its room.
        if (isStretched || !pivot) point[axis] += (Pivot() - FractionOf(anchor))[axis] * laidOutSize[axis];
    }

    // Only the change is applied, so that the object's own moves last; a new parent leaves it where it is.
    if (!wasPlaced || placedUnder == GetObject().Parent()) Shift(point - placedAt);
    // If this goes from 30 to 50 while the object had moved itself to 35, it now stands at 55 and
    // keeps its own 5.
    placedAt = point;
    placedUnder = GetObject().Parent();
    wasPlaced = true;
}

void Rect::PlaceByLayout(Vector2 pivotPoint, Vector2 newSize) {
    const Vector2 point = pivotPoint + offset;
    // The position is set outright, which drops the object's own moves, but only when the slot or
    // the parent has changed. A child that is being animated is otherwise left alone.
    if (point != placedAt || !(placedUnder == GetObject().Parent())) GetObject().SetLocalPosition(Vector3(point, 0));
    laidOutSize = newSize;
    placedAt = point;
    placedUnder = GetObject().Parent();
    wasPlaced = true;
}

void Rect::ArrangeChildren() {
    // Tells the queue that this one is done, so a waiting entry for it is skipped.
    queued = false;
    if (layout) layout->Arrange(LocalArea());
    for (const Ref<Rect>& child : ChildRects()) {
        // Those the layout passed over are placed here. Either way the child has its size before
        // its own children are arranged.
        if (!layout || child->ignoreLayout) child->PlaceInParent();
        child->ArrangeChildren();
    }
    // Comes last, when everything below the control has its place and size.
    if (control) control->OnLaidOut();
}

}  // namespace scrap
