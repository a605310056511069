/*
 * Gives the speaking components their common way to talk: each call ends at the queue of one
 * DialogBable, which shows the lines. Validate makes sure that there is one, so the other methods
 * use it unchecked.
 */
#include "characters/speech/CharacterDialogEnablerBase.h"

#include "characters/speech/DialogBable.h"
#include "framework/common/Extensions.h"

namespace scrap {

void CharacterDialogEnablerBase::Describe(Fields<CharacterDialogEnablerBase>& fields) { FIELDS(dialogBable); }

void CharacterDialogEnablerBase::Validate() {
    if (!dialogBable) dialogBable = GetObject().GetComponentInChildren<DialogBable>();
    if (!dialogBable) throw DataError("a character needs a speech bubble to talk");
}

// Clearing also marks the bubble as not open, so the new line pops it up afresh instead of waiting
// its turn.
void CharacterDialogEnablerBase::Say(const Lines& lines) {
    FallSilent();
    SayNext(lines);
}

void CharacterDialogEnablerBase::SayNext(const Lines& lines) { dialogBable->AddDialog(GetRandom(lines)); }

void CharacterDialogEnablerBase::FallSilent() { dialogBable->ClearDialogList(); }

}  // namespace scrap
