/*
 * Takes a quest giver through three saved flags: quest given, quest complete, reward collected.
 * The player's step into the close area drives both ends: at first it gives the quest after a
 * delay, and once the quest is complete it pays the reward and sends the giver away. In between,
 * the close area is shrunk to nothing until the quest's completion event grows it again. Start
 * rebuilds the signs, the subscription and the area from the saved flags.
 */
#include "characters/quests/KillEnemyQuestCharacter.h"

#include "characters/quests/QuestController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "engine/render/MeshRenderer.h"
#include "framework/registry/Singleton.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"
#include "player/weapons/WeaponStats.h"

namespace scrap {

REGISTER_TYPE(KillEnemyQuestCharacter);

namespace {

constexpr float givingDelay = 1;
constexpr float zoneScaleTime = 0.5f;
constexpr float shortestStay = 3;

}  // namespace

void KillEnemyQuestCharacter::SaveData::Describe(Fields<SaveData>& fields) {
    FIELDS(isQuestAdd, isQuestComplete, isRewardCollect);
}

void KillEnemyQuestCharacter::Describe(Fields<KillEnemyQuestCharacter>& fields) {
    fields.Base<DropInPart>();
    fields.Base<IGetUniqueId>();
    FIELDS(addToPlayerQuest, addWeapon, lookInteractableArea, closeInteractableArea, newQuestSign, doneQuestSign,
           characterAnimationController);
}

void KillEnemyQuestCharacter::Start() {
    questController = Singleton::GetSingleton<QuestController>();
    playerController = Singleton::GetSingleton<PlayerController>();
    lookInteractableArea->OnObjectAdd.Subscribe(this, &KillEnemyQuestCharacter::LookArea_OnObjectAdd);
    lookInteractableArea->OnObjectRemove.Subscribe(this, &KillEnemyQuestCharacter::LookArea_OnObjectRemove);
    closeInteractableArea->OnObjectAdd.Subscribe(this, &KillEnemyQuestCharacter::CloseArea_OnObjectAdd);
    closeInteractableArea->OnObjectRemove.Subscribe(this, &KillEnemyQuestCharacter::CloseArea_OnObjectRemove);

    SaveLoadSystem::LoadInto(uniqueIdentificator, data);
    if (data.isRewardCollect) return GetObject().SetActive(false);
    UpdateSigns();
    if (!data.isQuestAdd) return;
    // QuestController restores its saved quests in OnCreate, which lets this find a quest given in
    // an earlier session.
    ListenToQuest();
    // With the quest complete the area keeps its size, since the player must still step in for his
    // reward.
    if (!data.isQuestComplete) ScaleCloseArea(0);
}

void KillEnemyQuestCharacter::SetUsable(bool isUsable) {
    lookInteractableArea->isWork = isUsable;
    closeInteractableArea->isWork = isUsable;
}

void KillEnemyQuestCharacter::LookArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker) && IsWaiting()) OnPlayerEnterInLookArea();
}

void KillEnemyQuestCharacter::LookArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker) && IsWaiting()) OnPlayerExitFromLookArea();
}

void KillEnemyQuestCharacter::CloseArea_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    // The check of pendingGiving stops a player who steps out and back in during the delay from
    // scheduling the quest twice.
    if (!IsPlayer(marker) || data.isRewardCollect || pendingGiving) return;
    if (!data.isQuestAdd) {
        // This only schedules the giving, so isQuestComplete is still false below and one entry
        // never both gives and completes.
        CheckToAddQuest();
        OnPlayerEnterInCloseArea();
    }
    if (data.isQuestComplete) {
        CheckToCompleteQuest();
        OnPlayerEnterInCloseAreaCompleteQuest();
    }
}

void KillEnemyQuestCharacter::CloseArea_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker) && IsWaiting()) OnPlayerExitFromCloseArea();
}

void KillEnemyQuestCharacter::CheckToAddQuest() {
    // Records that this giver took control away. The collect variant overrides this method and
    // never sets it, so GiveQuest doesn't hand back what was not taken.
    isHoldingPlayer = true;
    playerController->PlayerAIControll(false);
    GiveQuestSoon();
}

void KillEnemyQuestCharacter::GiveQuestSoon() {
    pendingGiving = CallAfter(givingDelay, &KillEnemyQuestCharacter::GiveQuest);
}

void KillEnemyQuestCharacter::GiveQuest() {
    // The controller gets a copy, which ListenToQuest then looks up by identifier, so adding must
    // come first.
    questController->AddQuest(addToPlayerQuest->Copy(), true);
    ListenToQuest();
    // The presentation of a weapon ends by giving control back.
    questController->GiveWeapon(addWeapon);
    // Without a weapon there is no presentation to end, so control has to come back here.
    if (isHoldingPlayer && !addWeapon) playerController->PlayerAIControll(true);

    data.isQuestAdd = true;
    closeInteractableArea->isWork = false;
    ScaleCloseArea(0);
    UpdateSigns();
    Save();
}

void KillEnemyQuestCharacter::ListenToQuest() {
    if (const auto quest = questController->GetQuest(addToPlayerQuest->QuestIdentificator())) {
        quest->OnQuestComplete.Subscribe(this, &KillEnemyQuestCharacter::Quest_OnQuestComplete);
    }
}

void KillEnemyQuestCharacter::Quest_OnQuestComplete(QuestKind /*kind*/, QuestBaseData& quest) {
    quest.OnQuestComplete.Unsubscribe(this);
    // One that was already done at the start is heard of again, even while its reward is being paid.
    if (data.isQuestComplete) return;
    data.isQuestComplete = true;
    UpdateSigns();
    closeInteractableArea->isWork = true;
    ScaleCloseArea(1);
    Save();
}

void KillEnemyQuestCharacter::CheckToCompleteQuest() {
    // Set before the payment, because CloseArea_OnObjectAdd turns the player away once this is
    // true and the reward is paid only once.
    data.isRewardCollect = true;
    questController->QuestComplete(addToPlayerQuest->Kind(), *addToPlayerQuest, GetObject());
    characterAnimationController->SetAnimation(AnimationKeys::QuestComplete);
    StartRoutine(Leave(Object::Create("Probe", &GetObject()).AddComponent<MeshRenderer>()));
    Save();
}

// He stays for at least 3 seconds, then runs on the spot until the probe, a child of his object,
// is no longer visible. That way he doesn't vanish in view; a player who keeps watching keeps him
// there.
Routine KillEnemyQuestCharacter::Leave(Ref<Renderer> probe) {
    ScaleCloseArea(0);
    UpdateSigns();
    co_await Seconds(shortestStay);
    characterAnimationController->SetAnimation(AnimationKeys::Run);
    while (probe->IsVisible()) co_await NextFrame();
    GetObject().SetActive(false);
}

// At most one sign shows: the new one until the quest is given, none while it is under way, and
// the done one until the reward is collected.
void KillEnemyQuestCharacter::UpdateSigns() {
    newQuestSign->SetActive(!data.isQuestAdd);
    doneQuestSign->SetActive(data.isQuestAdd && data.isQuestComplete && !data.isRewardCollect);
}

void KillEnemyQuestCharacter::ScaleCloseArea(float scale) {
    Object& zone = closeInteractableArea->GetObject();
    // A quest completed within half a second of being given would otherwise have one tween
    // shrinking the area and another growing it.
    zone.KillTweens();
    zone.TweenScale(scale, zoneScaleTime).SetEase(Ease::InBack);
}

void KillEnemyQuestCharacter::Save() const { SaveLoadSystem::SaveObject(uniqueIdentificator, data); }

}  // namespace scrap
