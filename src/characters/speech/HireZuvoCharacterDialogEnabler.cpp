/*
 * Ties the events of a hiring spot to lines of speech. The spot decides whether the player can
 * hire, and this class only picks the list that belongs to the event.
 */
#include "characters/speech/HireZuvoCharacterDialogEnabler.h"

#include "characters/hire/HireZuvoCharacterController.h"

namespace scrap {

REGISTER_TYPE(HireZuvoCharacterDialogEnabler);

void HireZuvoCharacterDialogEnabler::Describe(Fields<HireZuvoCharacterDialogEnabler>& fields) {
    fields.Base<CharacterDialogEnablerBase>();
    FIELDS(onPlayerEnterInLookAreaOnCanHideDialogs, onPlayerEnterInLookAreaOnNotCanHideDialogs, onHiredDialogs,
           hireHopeController);
}

void HireZuvoCharacterDialogEnabler::OnCreate() {
    HireZuvoCharacterController& spot = *hireHopeController;
    spot.OnPlayerEnterInAreaOnCanHire.Subscribe(this, [this] { Say(onPlayerEnterInLookAreaOnCanHideDialogs); });
    spot.OnPlayerEnterInAreaOnNotCanHire.Subscribe(this, [this] { Say(onPlayerEnterInLookAreaOnNotCanHideDialogs); });
    spot.OnPlayerExitFromArea.Subscribe(this, [this] { FallSilent(); });
    // Say drops what is still queued from the greeting, so the answer to being hired comes at
    // once.
    spot.OnHired.Subscribe(this, [this] { Say(onHiredDialogs); });
}

}  // namespace scrap
