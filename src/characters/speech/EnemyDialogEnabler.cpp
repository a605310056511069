/*
 * Makes an enemy call out when the player comes into his look area and stop when the player leaves
 * it. Events of the character drive it, and markers of anyone but the player are ignored.
 */
#include "characters/speech/EnemyDialogEnabler.h"

#include "characters/ai/AICharacterController.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(EnemyDialogEnabler);

void EnemyDialogEnabler::Describe(Fields<EnemyDialogEnabler>& fields) {
    fields.Base<CharacterDialogEnablerBase>();
    FIELDS(onPlayerEnterInLookAreaDialogs, character);
}

void EnemyDialogEnabler::OnCreate() {
    character->OnEnterInLookArea.Subscribe(this, &EnemyDialogEnabler::Character_OnEnterInLookArea);
    character->OnExitInLookArea.Subscribe(this, &EnemyDialogEnabler::Character_OnExitInLookArea);
    character->OnDeath.Subscribe(this, [this] { SetDead(true); });
    character->OnRespawn.Subscribe(this, [this] { SetDead(false); });
}

void EnemyDialogEnabler::Character_OnEnterInLookArea(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker) && !isDeath) Say(onPlayerEnterInLookAreaDialogs);
}

// Needs no test of isDeath, as silence suits a dead enemy too.
void EnemyDialogEnabler::Character_OnExitInLookArea(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) FallSilent();
}

// Runs on death and on respawn, so lines from before either one are dropped from the queue.
void EnemyDialogEnabler::SetDead(bool value) {
    isDeath = value;
    FallSilent();
}

}  // namespace scrap
