#pragma once

#include "engine/ui/Button.h"

namespace scrap {

/// A button that is on or off.
class Toggle : public Button {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    /// Raises `OnValueChanged` when that is a change.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    Event<bool> OnValueChanged;

protected:
    void OnCreate() override;
    void Click() override;

private:
    void ShowState(float slideTime);

    bool isOn = false;
    /// All optional: what shows only while on, only while off, and what slides to the right for on.
    Ref<Object> onLook;
    Ref<Object> offLook;
    Ref<Rect> knob;
    float knobTravel = 0;
};

}  // namespace scrap
