/*
 * Lets a character comment on the player's coming and going, with other lines for when he is
 * naked. OnCreate subscribes to the character's events, and the handlers speak through the base
 * class. Death and respawn only switch isWork, which each handler asks first.
 */
#include "characters/speech/ClothAICharacterDialogEnabler.h"

#include "characters/outfits/AiCharacterClothController.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(ClothAICharacterDialogEnabler);

void AiCharacterDialogEnablerBase::Describe(Fields<AiCharacterDialogEnablerBase>& fields) {
    fields.Base<CharacterDialogEnablerBase>();
    FIELDS(character);
}

void ClothAICharacterDialogEnabler::Describe(Fields<ClothAICharacterDialogEnabler>& fields) {
    fields.Base<AiCharacterDialogEnablerBase>();
    FIELDS(onPlayerEnterInLookAreaDialogs, onNackedDialogs);
}

void ClothAICharacterDialogEnabler::OnCreate() {
    using Self = ClothAICharacterDialogEnabler;
    // Content has to name an AiCharacterClothController here, since the result of the cast is used
    // at once.
    AiCharacterClothController& clothCharacter = *character.As<AiCharacterClothController>();
    clothCharacter.OnEnterInLookArea.Subscribe(this, &Self::Character_OnEnterInLookArea);
    clothCharacter.OnExitInLookArea.Subscribe(this, &Self::Character_OnExitInLookArea);
    clothCharacter.OnNackedEnterInLookArea.Subscribe(this, &Self::Character_OnNackedEnterInLookArea);
    // Only new reactions stop: lines already queued are still shown, and the player's leaving no
    // longer cuts them off.
    clothCharacter.OnDeath.Subscribe(this, [this] { isWork = false; });
    clothCharacter.OnRespawn.Subscribe(this, [this] { isWork = true; });
}

void ClothAICharacterDialogEnabler::Character_OnEnterInLookArea(InteractableObjectMarkerBase& marker) {
    if (isWork && IsPlayer(marker)) Say(onPlayerEnterInLookAreaDialogs);
}

void ClothAICharacterDialogEnabler::Character_OnExitInLookArea(InteractableObjectMarkerBase& marker) {
    if (isWork && IsPlayer(marker)) FallSilent();
}

// This event brings no marker, so there is no test for the player as in the other two.
void ClothAICharacterDialogEnabler::Character_OnNackedEnterInLookArea() {
    if (isWork) Say(onNackedDialogs);
}

}  // namespace scrap
