/*
 * Declares a speaker that reacts to one AI character's look area and keeps quiet while that
 * character is dead.
 */
#pragma once

#include "characters/speech/CharacterDialogEnablerBase.h"

namespace scrap {

class AICharacterController;
class InteractableObjectMarkerBase;

/// What an enemy shouts when it sees the player.
class EnemyDialogEnabler : public CharacterDialogEnablerBase {
public:
    static void Describe(Fields<EnemyDialogEnabler>& fields);

private:
    void OnCreate() override;

    void Character_OnEnterInLookArea(InteractableObjectMarkerBase& marker);
    void Character_OnExitInLookArea(InteractableObjectMarkerBase& marker);
    void SetDead(bool value);

    Lines onPlayerEnterInLookAreaDialogs;
    Ref<AICharacterController> character;
    // Follows the character's OnDeath and OnRespawn through SetDead; it blocks new shouts only.
    bool isDeath = false;
};

}  // namespace scrap
