/*
 * Keeps one distance, `scrolled`, between 0 and `Range()`, and moves the content by each change to
 * it. Drags, flings, the scroll bar, tweens and `Reveal` all end in `ScrollTo`, which clamps,
 * shifts the content, updates the bar and raises the event. `Drag` also measures a speed, which
 * `Update` spends as a fling once the press is over.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace scrap {
namespace {

/// How fast a flung list slows, per second, and the speed at which it stops.
constexpr float friction = 4;
constexpr float slowestSpeed = 8;
/// How much of one frame's speed goes into that of a fling.
constexpr float speedSmoothing = 0.4f;

}  // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Base<Control>();
    FIELDS(content, scrollBar, scrollable);
    INSPECT(ScrollPosition);
}

void ScrollView::Validate() {
    if (!content) throw DataError("a scroll view needs its content");
}

void ScrollView::OnCreate() {
    Control::OnCreate();
    if (scrollBar) scrollBar->OnValueChanged.Subscribe(this, &ScrollView::SetScrollPosition);
}

// Zero when the content fits. Content 900 tall in a view of 400 gives 500, so position 0.5 means
// 250 scrolled.
float ScrollView::Range() const { return std::max(0.0f, content->Size().y - GetRect().Size().y); }

float ScrollView::ScrollPosition() const { return InverseLerp(0, Range(), scrolled); }

void ScrollView::SetScrollPosition(float value) {
    speed = 0;
    ScrollTo(value * Range());
}

Tween ScrollView::TweenScrollPosition(float end, float duration) {
    return Tweens::To(
        *this, [this] { return ScrollPosition(); }, [this](float value) { SetScrollPosition(value); }, end, duration);
}

void ScrollView::Reveal(const Rect& item) {
    const float middle =
        GetObject().InverseTransformPoint(item.GetObject().TransformPoint({item.LocalArea().Center(), 0})).y;
    // Shrunk by half the item's height, so testing its middle tests its edges: in a view from -200
    // to 200, an item 100 tall at -180 scrolls by 30.
    const Area view = GetRect().LocalArea().Grown(-item.Size().y / 2);
    ScrollBy(std::max(0.0f, view.min.y - middle) - std::max(0.0f, middle - view.max.y));
}

void ScrollView::ScrollTo(float distance) {
    distance = std::clamp(distance, 0.0f, Range());
    if (distance == scrolled) return;
    content->SetOffset(content->Offset() + Vector2(0, distance - scrolled));
    scrolled = distance;
    // Notifying here would come back through `SetScrollPosition` and zero the speed of a fling.
    if (scrollBar) scrollBar->SetValueWithoutNotify(ScrollPosition());
    OnValueChanged(ScrollPosition());
}

void ScrollView::Press(Vector2 position) {
    lastPointerY = position.y;
    speed = 0;
}

void ScrollView::Drag(Vector2 position) {
    // The pointer is tracked even while scrolling is off, so turning it on in mid-drag causes no
    // jump.
    const float step = (position.y - std::exchange(lastPointerY, position.y)) / Canvas::ScreenScale();
    if (!scrollable) return;
    if (Time::RealDelta() > 0) speed = Lerp(speed, step / Time::RealDelta(), speedSmoothing);
    ScrollBy(step);
}

void ScrollView::Update() {
    if (scrollBar) scrollBar->GetObject().SetActive(scrollable && Range() > 0);
    if (IsPressed()) return;
    speed = std::abs(speed) < slowestSpeed ? 0 : speed * std::exp(-friction * Time::RealDelta());
    // This also takes it back when the content has shrunk.
    ScrollBy(speed * Time::RealDelta());
}

}  // namespace scrap
