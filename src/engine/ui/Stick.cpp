#include "engine/ui/Stick.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"

namespace scrap {
namespace {

/// In alpha a second.
constexpr float fadeSpeed = 6;
/// How finely presses are tried over the rectangle, after its middle and where its base rests.
constexpr int probeColumns = 5;
constexpr int probeRows = 9;

}  // namespace

REGISTER_TYPE(Stick);

void Stick::Describe(Fields<Stick>& fields) {
    fields.Base<Control>();
    FIELDS(base, knob, radius, deadZone, restingAlpha);
    INSPECT(Value);
}

void Stick::Validate() {
    if (!base || !knob || radius <= 0) throw DataError("a stick needs a base, a knob and a radius");
}

void Stick::OnCreate() {
    Control::OnCreate();
    restingOffset = base->GetRect().Offset();
    base->SetAlpha(restingAlpha);
}

Vector2 Stick::Value() const {
    const Vector2 value = IsPressed() ? deflection : Input::Direction();
    if (glm::length(value) <= deadZone || !AcceptsInput()) return Vector2(0);
    // The keys stand in for a finger, so a panel that would catch the finger stops them too.
    return IsPressed() || CouldBePressed() ? value : Vector2(0);
}

bool Stick::CouldBePressed() const {
    // Several readers ask each frame; the answer holds for the frame.
    const std::int64_t frame = Time::FrameCount();
    if (frame != reachCheckedFrame) {
        reachCheckedFrame = frame;
        isReachable = IsReachable();
    }
    return isReachable;
}

bool Stick::IsReachable() const {
    const Area area = GetRect().ScreenArea();
    const auto reaches = [&](Vector2 fraction) { return Pointers::ControlAt(area.At(fraction)) == this; };
    if (reaches(Vector2(0.5f)) || reaches({0.5f, 0.1f})) return true;
    for (int row = 0; row < probeRows; ++row) {
        for (int column = 0; column < probeColumns; ++column) {
            const Vector2 cell{static_cast<float>(column), static_cast<float>(row)};
            if (reaches((cell + 0.5f) / Vector2(probeColumns, probeRows))) return true;
        }
    }
    return false;
}

void Stick::Press(Vector2 position) {
    center = GetRect().ScreenToLocal(position).value_or(center);
    Drag(position);
}

void Stick::Drag(Vector2 position) {
    const Vector2 finger = GetRect().ScreenToLocal(position).value_or(center);
    deflection = (finger - center) / std::max(radius, glm::length(finger - center));
    center = finger - deflection * radius;
    base->GetObject().SetPosition(GetObject().TransformPoint({center, 0}));
}

void Stick::Release() {
    deflection = Vector2(0);
    base->GetRect().SetOffset(restingOffset);
    base->SetAlpha(0);
}

void Stick::LateUpdate() {
    const Vector2 value = Value();
    const float alpha = IsPressed() || value != Vector2(0) ? 1 : restingAlpha;
    base->SetAlpha(MoveTowards(base->Alpha(), alpha, fadeSpeed * Time::RealDelta()));
    knob->SetOffset(value * radius);
}

}  // namespace scrap
