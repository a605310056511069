/*
 * Tells whether a control reacts now: its own switch, its active state and its groups must all
 * agree.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace scrap {

void Control::Describe(Fields<Control>& fields) {
    FIELDS(interactable, reach);
    INSPECT(AcceptsInput);
    ACTIONS(SetInteractable);
}

bool Control::AcceptsInput() const {
    return interactable && IsActiveAndEnabled() && groupsUp.Of(GetObject()).interactable;
}

}  // namespace scrap
