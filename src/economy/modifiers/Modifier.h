#pragma once

#include "engine/core/Event.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// One of the player's strengths: a number between 0 and a maximum.
class Modifier {
public:
    static void Describe(Fields<Modifier>& fields);

    Modifier(float startValue, float maximum) : value(startValue), maxValue(maximum) {}

    float Value() const { return value; }
    float MaxValue() const { return maxValue; }
    /// Only a damaged record makes this false.
    bool IsInRange() const { return value >= 0 && value <= maxValue; }
    /// An upgrade would raise it still.
    bool CanRise() const { return value < maxValue; }
    /// Any request but the stored value raises the event, even one that the maximum cuts back to it.
    void SetValue(float requested);

    Event<float> OnValueChanged;

private:
    float value;
    float maxValue;
};

}  // namespace scrap
