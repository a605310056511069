/*
 * Lets a taxi driver speak as the player approaches, boards and arrives, and when the taxi breaks
 * down or is repaired. The driver's events lead to one handler each, and isBroken is the state
 * they share: while it is set, the ordinary handlers do nothing, so they neither replace nor cut
 * short the talk about the breakdown.
 */
#include "characters/speech/TaxiDriverCharacterDialogEnabler.h"

#include "characters/people/TaxiDriverController.h"
#include "characters/speech/DialogBable.h"

namespace scrap {

REGISTER_TYPE(TaxiDriverCharacterDialogEnabler);

void TaxiDriverCharacterDialogEnabler::Describe(Fields<TaxiDriverCharacterDialogEnabler>& fields) {
    fields.Base<CharacterDialogEnablerBase>();
    FIELDS(onPlayerEnterInLookAreaDialogs, onPlayerEnterInDriveAreaDialogs, onMoveTaxiEndDialogs, onBrokenTaxiDialogs,
           onRepairDialogs, taxiDriver);
    INSPECT(isBroken);
}

void TaxiDriverCharacterDialogEnabler::OnCreate() {
    using Self = TaxiDriverCharacterDialogEnabler;
    taxiDriver->OnPlayerEnterInLookArea.Subscribe(this, &Self::Driver_OnPlayerEnterInLookArea);
    taxiDriver->OnPlayerExitFromLookArea.Subscribe(this, &Self::Driver_OnPlayerExitFromLookArea);
    taxiDriver->OnPlayerEnterInDriveArea.Subscribe(this, &Self::Driver_OnPlayerEnterInDriveArea);
    taxiDriver->OnMoveStart.Subscribe(this, &Self::Driver_OnMoveStart);
    taxiDriver->OnMoveEnd.Subscribe(this, &Self::Driver_OnMoveEnd);
    taxiDriver->OnBrokenTaxi.Subscribe(this, &Self::Driver_OnBrokenTaxi);
    taxiDriver->OnReapiredTaxi.Subscribe(this, &Self::Driver_OnReapiredTaxi);
}

void TaxiDriverCharacterDialogEnabler::Driver_OnPlayerEnterInLookArea() {
    // Queued rather than said at once, so a line still being shown gets its full time.
    if (!isBroken) SayNext(onPlayerEnterInLookAreaDialogs);
}

void TaxiDriverCharacterDialogEnabler::Driver_OnPlayerExitFromLookArea() {
    if (!isBroken) FallSilent();
}

void TaxiDriverCharacterDialogEnabler::Driver_OnPlayerEnterInDriveArea() {
    if (!isBroken) Say(onPlayerEnterInDriveAreaDialogs);
}

void TaxiDriverCharacterDialogEnabler::Driver_OnMoveStart() {
    // Shrinks the bubble at once, where FallSilent would leave the current line up for the rest of
    // its time.
    if (!isBroken) dialogBable->HideAnimation();
}

void TaxiDriverCharacterDialogEnabler::Driver_OnMoveEnd() {
    if (!isBroken) SayNext(onMoveTaxiEndDialogs);
}

void TaxiDriverCharacterDialogEnabler::Driver_OnBrokenTaxi() {
    isBroken = true;
    Say(onBrokenTaxiDialogs);
}

void TaxiDriverCharacterDialogEnabler::Driver_OnReapiredTaxi() {
    // Say doesn't look at isBroken, so this line comes through while the flag is still set.
    Say(onRepairDialogs);
    isBroken = false;
}

}  // namespace scrap
