/*
 * Clears the body's look target and plays the running clip, so that a target set by fighting or
 * gathering does not keep the player turned towards it.
 */
#include "player/states/PlayerRunState.h"

#include "player/body/CharacterAnimationController.h"

namespace scrap {

TypeList PlayerRunState::GetStateNeedInDataTypes() const { return TypesOf<CharacterAnimationController>(); }

void PlayerRunState::AddCollaborators(StateData& newData) const { newData.AddSendData(Machine().animatorController); }

void PlayerRunState::StartState() {
    Machine().animatorController->SetBodyLookTarget(nullptr);
    Machine().animatorController->SetAnimation(AnimationKeys::Run);
}

}  // namespace scrap
