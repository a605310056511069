/*
 * Runs the player's gathering of trash cans, trash in water and dropped clothes. Each state picks
 * a first target, prepares the hands and gives BeginWork a routine, which keeps the target current
 * and decides when the work is over. The hits come from the animation: BeginWork subscribes OnHit
 * to the clip event that HitEvent names, and OnHit damages the target. The shared StateEnd undoes
 * both the routine and the subscription.
 */
#include "player/states/PlayerCollectStates.h"

#include "characters/outfits/DropClothInteractableMarker.h"
#include "economy/modifiers/Modifiers.h"
#include "economy/zones/LookPointController.h"
#include "engine/platform/Haptics.h"
#include "framework/registry/Coroutines.h"
#include "framework/registry/PrefabHolder.h"
#include "player/body/AnimCatcher.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/character/PlayerMoveController.h"
#include "player/health/Damagable.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {

// All gathering

void PlayerGatherState::BeginWork(Routine work) {
    // HitEvent is virtual, so each derived state names the event that counts as its hit. StateEnd
    // asks for it again and must get the same event, or the subscription would outlive the state.
    HitEvent(Machine().animatorController->AnimCatcher()).Subscribe(this, &PlayerGatherState::OnHit);
    stateRoutine = Coroutines::StartRoutine(std::move(work));
}

void PlayerGatherState::StateEnd(const Action& OnEnded) {
    Coroutines::StopRoutine(stateRoutine);
    HitEvent(Machine().animatorController->AnimCatcher()).Unsubscribe(this);
    StateBase::StateEnd(OnEnded);
}

Routine PlayerGatherState::CollectWith(AnimationKeys clip) {
    co_await NextFrame();
    const Ref<CharacterAnimationController> animation = Machine().animatorController;
    animation->SetAnimation(clip);
    // The water state starts on the first water can, usable or not; the choice would answer it again for ever.
    RecalculatNearestTarget(target);
    // The check comes after every search and before the look point is read, so a target that is
    // null or used up ends the loop instead of being followed.
    while (IsTargetUsable()) {
        animation->SetBodyLookTarget(&target->lookPointController->GetClossestPoint(animation->GetObject()));
        co_await NextFrame();
        RecalculatNearestTarget(target);
    }
    MarkStateEnded();
}

bool PlayerGatherState::IsTargetUsable() const { return target && target->IsCanInteractable(); }

bool PlayerGatherState::HitTarget(float damage) const {
    if (!target) return false;
    target->damagable->Damage(Machine().playerWeaponController->GetObject(), damage);
    return true;
}

// The collect-speed modifier is turned into damage per hit; nothing here changes the pace of the
// clip.
float PlayerGatherState::CollectDamage() const {
    const Modifiers& modifiers = *Player().modifiers;
    return modifiers.help->ConvertCollectSpeedToDamage(modifiers.data.collectSpeed.Value());
}

// Trash cans

TypeList PlayerItemsCollectState::GetStateNeedInDataTypes() const {
    // AddCollaborators supplies the two controllers named here, and StartState reads from the same
    // data, so a change to one of the three usually concerns the others.
    return TypesOf<ItemInteractableObjectMarker, CharactersWeaponController, CharacterAnimationController>();
}

void PlayerItemsCollectState::AddCollaborators(StateData& newData) const {
    newData.AddSendData(Machine().animatorController);
    newData.AddSendData(Machine().playerWeaponController);
}

void PlayerItemsCollectState::StartState() {
    target = data->Get<ItemInteractableObjectMarker>();
    data->Get<CharactersWeaponController>()->HideAllWeapon();
    BeginWork(CollectWith(AnimationKeys::TrashCollect));
}

Event<>& PlayerItemsCollectState::HitEvent(AnimCatcher& catcher) const { return catcher.OnItemsCollectEvent; }

void PlayerItemsCollectState::OnHit() {
    // HitTarget reports false when the target is gone, and a stroke at nothing gives no pulse.
    if (HitTarget(CollectDamage())) Haptics::Pulse(HapticType::Light);
}

// Water

StateBase& PlayerWaterItemsCollectState::CheckStateCanStart() {
    // One water item in the area is enough to reach the base's check; with none, the choice moves
    // on to another state.
    return FirstWaterItem() ? StateBase::CheckStateCanStart() : CheckNextState();
}

Ref<DamagableInteractableObjectMarker> PlayerWaterItemsCollectState::FirstWaterItem() const {
    for (const auto& marker : AreaList()) {
        // The area list is shared with the states for trash cans and clothes, so the cast sorts
        // out the water items. The first match in list order wins, not the nearest; CollectWith
        // does the search by distance later.
        if (const auto item = marker.As<WaterItemInteractableObjectMarker>()) return item;
    }
    return nullptr;
}

void PlayerWaterItemsCollectState::StartState() {
    target = FirstWaterItem();
    Machine().playerWeaponController->TakeSomeMelleeWeapon(Singleton::GetSingleton<PrefabHolder>().fishRodModel);
    BeginWork(CollectWith(AnimationKeys::WaterTrashCollect));
}

void PlayerWaterItemsCollectState::StateEnd(const Action& OnEnded) {
    // The other gathering states begin by hiding the weapon, but this one holds the fishing rod
    // and has to put it away itself.
    Machine().playerWeaponController->HideAllWeapon();
    PlayerGatherState::StateEnd(OnEnded);
}

Event<>& PlayerWaterItemsCollectState::HitEvent(AnimCatcher& catcher) const { return catcher.OnWaterItemsCollectEvent; }

// Clothes

TypeList PlayerCollectInGroundState::GetStateNeedInDataTypes() const {
    // The move controller is on the list because Dig watches the joystick.
    return TypesOf<DropClothInteractableMarker, CharactersWeaponController, CharacterAnimationController,
                   PlayerMoveController>();
}

void PlayerCollectInGroundState::AddCollaborators(StateData& newData) const {
    newData.AddSendData(Machine().animatorController);
    newData.AddSendData(Machine().playerWeaponController);
    newData.AddSendData(Machine().playerMoveController);
}

void PlayerCollectInGroundState::StartState() {
    target = data->Get<DropClothInteractableMarker>();
    data->Get<CharactersWeaponController>()->HideAllWeapon();
    BeginWork(Dig());
}

// Goes on while the joystick rests. A deflection of up to 0.01 counts as rest, so 0.005 keeps the
// digging going and 0.2 leaves the loop and marks the state ended.
Routine PlayerCollectInGroundState::Dig() {
    constexpr float restingStick = 0.01f;
    Machine().animatorController->SetAnimation(AnimationKeys::ClothCollect);
    while (Length(Machine().playerMoveController->JoystickDelta()) <= restingStick) {
        RecalculatNearestTarget(target);
        if (!IsTargetUsable()) MarkStateEnded();
        co_await NextFrame();
    }
    MarkStateEnded();
}

// This is the event that the melee attack state listens to as well. Both unsubscribe when they
// end, so a dig does not land as a weapon blow, nor a blow as a dig.
Event<>& PlayerCollectInGroundState::HitEvent(AnimCatcher& catcher) const { return catcher.OnMelleeAttackEvent; }

void PlayerCollectInGroundState::OnHit() {
    // A player who walked up to the drop digs on without the routine, so it cannot do the retargeting.
    RecalculatNearestTarget(target);
    // A flat 1 per hit: the collect-speed modifier has no effect on digging.
    HitTarget(1);
}

}  // namespace scrap
