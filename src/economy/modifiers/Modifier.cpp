/*
 * Keeps a strength within its bounds and tells listeners the stored result.
 */
#include "economy/modifiers/Modifier.h"

namespace scrap {

void Modifier::Describe(Fields<Modifier>& fields) { FIELDS(value, maxValue); }

void Modifier::SetValue(float requested) {
    if (requested == value) return;
    // With a maximum of 10, a request of 12 stores 10.
    value = std::max(0.0f, std::min(requested, maxValue));
    OnValueChanged(value);
}

}  // namespace scrap
