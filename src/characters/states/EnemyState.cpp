/*
 * The groundwork of the AI's states: access to the character's components, cleanup at the end, and
 * the rules for keeping a target. A state starts routines with Run and subscribes with ListenTo;
 * StateEnd undoes both. The Keep methods are meant as loop conditions, because they look for a new
 * target themselves and mark the state as ended when none is found.
 */
#include "characters/states/EnemyState.h"

#include "characters/ai/AICharacterController.h"
#include "characters/ai/AIEnemyMoveController.h"
#include "characters/ai/AIEnemyStateController.h"
#include "economy/zones/LookPointController.h"
#include "framework/common/Extensions.h"
#include "player/body/CharacterAnimationController.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {

// The cast is unchecked: these states must be run by an AIEnemyStateController.
AICharacterController& EnemyState::Body() const {
    return *static_cast<AIEnemyStateController&>(Controller()).characterController;
}

CharacterAnimationController& EnemyState::Animation() const { return *Body().animationController; }
AIEnemyMoveController& EnemyState::Mover() const { return *Body().aIEnemyMoveController; }
CharactersWeaponController& EnemyState::Weapons() const { return *Body().characterWeaponController; }

void EnemyState::StateEnd(const Action& OnEnded) {
    Routines::StopAllOf(*this);
    // The exchange empties the list, so a state that starts again does not unsubscribe old events
    // twice. The list holds plain pointers, so an event must live until the state ends.
    for (Event<>* clipEvent : std::exchange(clipEvents, {})) clipEvent->Unsubscribe(this);
    StateBase::StateEnd(OnEnded);
}

void EnemyState::ListenTo(Event<>& clipEvent, Action handler) {
    clipEvent.Subscribe(this, handler);
    clipEvents.push_back(&clipEvent);
}

void EnemyState::ShowRun() const {
    Animation().SetBodyLookTarget(nullptr);
    Animation().SetAnimation(AnimationKeys::Run);
}

void EnemyState::SetLookBody(const DamagableInteractableObjectMarker& target) const {
    Animation().SetBodyLookTarget(target.lookPointController->GetClossestPoint(Animation().GetObject()));
}

bool EnemyState::IsValidTarget(const Ref<InteractableObjectMarkerBase>& target) const {
    // The null test has to come first, since the next one reads the target.
    return target && target->IsCanInteractable() && Contains(AreaList(), target);
}

bool EnemyState::KeepEnemy(Ref<CharacterInteractableObjectMarker>& target) {
    if (!IsValidTarget(target)) RecalculatNearestEnemy(target);
    // Tests again because the search may have found nothing usable; a null target then ends the
    // state.
    return EndUnless(IsValidTarget(target));
}

bool EnemyState::KeepTrashCan(Ref<ItemInteractableObjectMarker>& target) {
    if (!IsValidTarget(target)) target = RecalculateRandomTrashCan();
    return EndUnless(IsValidTarget(target));
}

bool EnemyState::EndUnless(bool goesOn) {
    if (!goesOn) MarkStateEnded();
    return goesOn;
}

void EnemyHandsState::AddCollaborators(StateData& newData) const {
    newData.AddSendData(Body().animationController);
    newData.AddSendData(Body().characterWeaponController);
}

void EnemyWalkingState::AddCollaborators(StateData& newData) const {
    newData.AddSendData(Body().animationController);
    newData.AddSendData(Body().aIEnemyMoveController);
}

void EnemyWalkingState::SetOff() const {
    ShowRun();
    Mover().SetCanMove(true);
}

bool EnemyWalkingState::HasArrived() const { return IsInDestanation(*Mover().navMeshAgent); }

void EnemyWalkingState::StateEnd(const Action& OnEnded) {
    // Stops the agent for whichever state follows; one that walks must allow movement again, as
    // SetOff does.
    Mover().SetCanMove(false);
    EnemyState::StateEnd(OnEnded);
}

}  // namespace scrap
