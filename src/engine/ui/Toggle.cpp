/*
 * Clicks and calls from code share one setter, which stores the state, moves the looks and then
 * tells listeners.
 */
#include "engine/ui/Toggle.h"

namespace scrap {
namespace {

constexpr float knobSlideTime = 0.12f;

}  // namespace

REGISTER_TYPE(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Button>();
    FIELDS(isOn, onLook, offLook, knob, knobTravel);
    ACTIONS(SetOn);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    ShowState(0);
}

void Toggle::Click() {
    // Flipped before the base click, so whatever that sets off already sees the new state.
    SetOn(!isOn);
    Button::Click();
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowState(knobSlideTime);
    OnValueChanged(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    if (std::exchange(isOn, value) != value) ShowState(0);
}

void Toggle::ShowState(float slideTime) {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
    if (!knob) return;
    // With a travel of 40 the knob rests at x = 20 for on and -20 for off.
    const Vector2 place(isOn ? knobTravel / 2 : -knobTravel / 2, knob->Offset().y);
    // A slide still under way would keep pulling the knob to the old side.
    knob->GetObject().KillTweens();
    if (slideTime > 0) {
        knob->TweenOffset(place, slideTime).SetClock(Clock::Real);
    } else {
        knob->SetOffset(place);
    }
}

}  // namespace scrap
