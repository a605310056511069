#pragma once

#include "characters/speech/CharacterDialogEnablerBase.h"

namespace scrap {

class AICharacterController;
class InteractableObjectMarkerBase;

/// Base of the enablers that speak for an AI character.
class AiCharacterDialogEnablerBase : public CharacterDialogEnablerBase {
public:
    static void Describe(Fields<AiCharacterDialogEnablerBase>& fields);

protected:
    Ref<AICharacterController> character;
};

/// What a character with an outfit to lose says, before and after he has lost it.
class ClothAICharacterDialogEnabler : public AiCharacterDialogEnablerBase {
public:
    static void Describe(Fields<ClothAICharacterDialogEnabler>& fields);

private:
    void OnCreate() override;

    void Character_OnEnterInLookArea(InteractableObjectMarkerBase& marker);
    void Character_OnExitInLookArea(InteractableObjectMarkerBase& marker);
    void Character_OnNackedEnterInLookArea();

    Lines onPlayerEnterInLookAreaDialogs;
    Lines onNackedDialogs;
    bool isWork = true;
};

}  // namespace scrap
