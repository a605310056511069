#include "engine/ui/Stick.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace scrap {
namespace {

/// In alpha a second.
constexpr float fadeSpeed = 6;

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
    return glm::length(value) > deadZone && AcceptsInput() ? value : Vector2(0);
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
