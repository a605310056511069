/*
 * Turns quest definitions into running quests that report when their condition holds. A copy takes
 * over the terms, and its Initialization starts the watch: one kind looks for its target frame by
 * frame and waits for the death, the other checks the player's inventory at each gain. Both end in
 * RaiseComplete, which tells the listeners of OnQuestComplete.
 */
#include "characters/quests/QuestData.h"

#include "characters/ai/AICharacterController.h"
#include "characters/quests/QuestController.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "framework/registry/Coroutines.h"
#include "framework/registry/Singleton.h"
#include "player/character/PlayerController.h"
#include "player/weapons/WeaponStats.h"

namespace scrap {

REGISTER_TYPE(KillEnemyQuestData);
REGISTER_TYPE(CollectQuestData);

void QuestBaseData::Describe(Fields<QuestBaseData>& fields) {
    FIELDS(questIdentificator, isAutoComplete, rewardWeapon, rewardResource);
}

// Leaves the listeners of OnQuestComplete behind, so whoever takes a copy has to subscribe to it
// anew.
void QuestBaseData::CopyTermsTo(QuestBaseData& copy) const {
    copy.questIdentificator = questIdentificator;
    copy.isAutoComplete = isAutoComplete;
    copy.rewardWeapon = rewardWeapon;
    copy.rewardResource = rewardResource;
}

// Needs the quest to be owned by a shared_ptr, or shared_from_this throws.
void QuestBaseData::RaiseComplete() {
    // A listener may take it off the list that owns it.
    const auto keepAlive = shared_from_this();
    OnQuestComplete(Kind(), *this);
}

void KillEnemyQuestData::Describe(Fields<KillEnemyQuestData>& fields) {
    fields.Base<QuestBaseData>();
    FIELDS(targetKey);
}

std::shared_ptr<QuestBaseData> KillEnemyQuestData::Copy() const {
    const auto copy = std::make_shared<KillEnemyQuestData>();
    CopyTermsTo(*copy);
    copy->targetKey = targetKey;
    return copy;
}

// Stopping the earlier search first keeps a second call from leaving two routines at work.
void KillEnemyQuestData::Initialization() {
    searchRoutine.Stop();
    searchRoutine = Coroutines::StartRoutine(FollowTarget());
}

// The target goes with its location, and is another object when that is loaded again.
Routine KillEnemyQuestData::FollowTarget() {
    while (true) {
        if (!targetCharacter) {
            targetCharacter = Singleton::GetSingleton<QuestController>().GetKillTargetForQuest(targetKey);
            if (targetCharacter) targetCharacter->OnDeath.Subscribe(this, &KillEnemyQuestData::Target_OnDeath);
        }
        // The loop goes on after the target is found, so that a lost one is looked up and
        // subscribed to again.
        co_await NextFrame();
    }
}

// The search ends before the quest is raised, so it can't pick up a target for a finished quest.
void KillEnemyQuestData::Target_OnDeath() {
    searchRoutine.Stop();
    targetCharacter->OnDeath.Unsubscribe(this);
    RaiseComplete();
}

void CollectQuestData::Describe(Fields<CollectQuestData>& fields) {
    fields.Base<QuestBaseData>();
    FIELDS(targetResource, targetCount);
}

std::shared_ptr<QuestBaseData> CollectQuestData::Copy() const {
    const auto copy = std::make_shared<CollectQuestData>();
    CopyTermsTo(*copy);
    copy->targetResource = targetResource;
    copy->targetCount = targetCount;
    return copy;
}

void CollectQuestData::Initialization() {
    playerInventory = Singleton::GetSingleton<PlayerController>().inventoryDataHolder;
    playerInventory->OnResourceAdd.Subscribe(this, &CollectQuestData::Check);
    // What the player already holds may be enough, so this can complete the quest within
    // Initialization; listeners have to be subscribed before that.
    Check();
}

void CollectQuestData::Check() {
    if (playerInventory->HasResource(targetResource, targetCount)) RaiseComplete();
}

}  // namespace scrap
