/*
 * Maps a pointer position to a value through `Travel`, and the value back to the handle's offset
 * the same way, so the handle's middle follows the pointer.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace scrap {

REGISTER_TYPE(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Control>();
    FIELDS(value, vertical, fill, handle);
    ACTIONS(SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    ShowValue();
}

// Negative when vertical, because y grows upwards while 0 is at the top. A slider 200 long with a
// handle 40 long has 160, so a press 40 right of the middle gives 0.5 + 40 / 160 = 0.75.
float Slider::Travel() const {
    const float handleLength = handle ? handle->Size()[MainAxis()] : 0;
    return (GetRect().Size()[MainAxis()] - handleLength) * (vertical ? -1.0f : 1.0f);
}

void Slider::Drag(Vector2 position) {
    const std::optional<Vector2> point = GetRect().ScreenToLocal(position);
    if (point && Travel() != 0) SetValue(0.5f + (*point - GetRect().LocalArea().Center())[MainAxis()] / Travel());
}

void Slider::ShowValue() {
    if (fill) fill->SetFill(value);
    if (!handle) return;
    Vector2 offset = handle->Offset();
    offset[MainAxis()] = (value - 0.5f) * Travel();
    handle->SetOffset(offset);
}

}  // namespace scrap
