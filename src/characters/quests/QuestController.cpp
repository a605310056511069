/*
 * Keeps the player's active quests by kind, from their adding or loading to their reward. Load
 * turns saved identifiers into fresh copies of the catalogue's definitions, and AddQuest stores
 * and initializes them. A quest ends in Complete, either because its giver calls QuestComplete or
 * because it completes by itself. Complete removes the quest and saves, then gives the weapon and
 * resources, then tells the listeners. The player is looked up in Start, so rewards can't be paid
 * before that, while Load does without him.
 */
#include "characters/quests/QuestController.h"

#include "characters/ai/AICharacterController.h"
#include "characters/quests/AllQuestData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/transfer/MoveResourceController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "framework/registry/Singleton.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "player/weapons/CharactersWeaponController.h"
#include "player/weapons/WeaponStats.h"

namespace scrap {

REGISTER_TYPE(QuestController);
REGISTER_TYPE(KillEnemyQuestTargetMarker);

namespace {

const Vector3 chestOffset{0, 1, 0};
const Vector3 arcLift{0, 2, 0};

// Compares identifiers rather than pointers, since a caller may hold the definition while the list
// holds a copy of it.
QuestController::Quest FindIn(const std::vector<QuestController::Quest>& quests, const std::string& identifier) {
    const auto found = std::ranges::find(quests, identifier, &QuestBaseData::QuestIdentificator);
    return found == quests.end() ? nullptr : *found;
}

}  // namespace

void QuestController::QuestSaveData::Describe(Fields<QuestSaveData>& fields) { FIELDS(questID, questData); }

void QuestController::SaveData::Describe(Fields<SaveData>& fields) { FIELDS(curQuestIdentifiicators); }

void QuestController::Describe(Fields<QuestController>& fields) { fields.Base<IGetUniqueId>(); }

void QuestController::OnCreate() {
    moveResourceController = Singleton::GetSingleton<MoveResourceController>();
    Load();
}

void QuestController::Start() { playerController = Singleton::GetSingleton<PlayerController>(); }

void QuestController::Load() {
    SaveLoadSystem::LoadInto(uniqueIdentificator, data);
    const auto& catalogue = Singleton::GetSingleton<AllQuestData>();
    for (const QuestSaveData& saved : data.curQuestIdentifiicators) {
        // An identifier the catalogue doesn't know is skipped, and the next Save drops it. The
        // false matters: Save clears and refills the very list this loop is walking through.
        if (const auto definition = catalogue.GetQuestByID(saved.questID)) AddQuest(definition->Copy(), false);
    }
}

void QuestController::Save() {
    data.curQuestIdentifiicators.clear();
    for (const auto& [kind, quests] : curPlayerQuests) {
        for (const Quest& quest : quests) {
            data.curQuestIdentifiicators.push_back({quest->QuestIdentificator(), TypeRegistry::Inspect(*quest).Dump()});
        }
    }
    SaveLoadSystem::SaveObject(uniqueIdentificator, data);
}

void QuestController::AddQuest(const Quest& quest, bool isSave) {
    Log::Info(Format("Add quest {0}", quest->QuestIdentificator()));
    AddUnique(curPlayerQuests[quest->Kind()], quest);
    quest->Initialization();
    // Other quests are not listened to here; they wait for their giver to call QuestComplete.
    if (quest->IsAutoComplete()) quest->OnQuestComplete.Subscribe(this, &QuestController::Quest_OnAutoComplete);
    if (!isSave) return;
    Save();
    Audio::Play("sounds/quest");
}

// Taken by value, so the quest stays alive for the unsubscribing even if the list held the last
// other pointer to it.
void QuestController::RemoveQuest(Quest quest, bool isSave) {
    // This compares pointers, so it needs the stored quest itself; another copy with the same
    // identifier would remove nothing.
    if (auto* quests = curPlayerQuests.Find(quest->Kind())) std::erase(*quests, quest);
    quest->OnQuestComplete.Unsubscribe(this);
    if (isSave) Save();
}

QuestController::Quest QuestController::GetQuest(const std::string& questIdentificator) const {
    for (const auto& [kind, quests] : curPlayerQuests) {
        if (Quest quest = FindIn(quests, questIdentificator)) return quest;
    }
    return nullptr;
}

void QuestController::QuestComplete(QuestKind kind, const QuestBaseData& quest, Object& questOwner) {
    // A quest that was already handed in is no longer found, so a second call pays nothing.
    if (const Quest active = FindIn(curPlayerQuests.GetOr(kind), quest.QuestIdentificator())) {
        Complete(active, questOwner);
    }
}

void QuestController::Quest_OnAutoComplete(QuestKind kind, QuestBaseData& quest) {
    // The event passes a plain reference. This recovers the shared pointer that the list holds,
    // which both the check and the removal need.
    const Quest active = quest.shared_from_this();
    // A quest no longer in the list is ignored. With no giver to pay, the player himself serves as
    // the source of the reward.
    if (Contains(curPlayerQuests.At(kind), active)) Complete(active, playerController->GetObject());
}

void QuestController::Complete(Quest quest, Object& rewardSource) {
    // The reward is a gain like any other, which would complete a collect quest again.
    RemoveQuest(quest, true);
    Audio::Play("sounds/quest-done");
    GiveWeapon(quest->RewardWeapon());
    GiveResources(quest->RewardResource(), rewardSource);
    OnQuestComplete(*quest);
    Log::Error("Complete " + quest->QuestIdentificator());
}

void QuestController::GiveWeapon(Ref<WeaponStatsBase> weapon) {
    CharactersWeaponController& weapons = *playerController->playerWeaponController;
    // Each kind of weapon has its own slot, so a melee reward leaves the ranged weapon alone and
    // the reverse.
    if (const auto melee = weapon.As<MelleeWeaponStats>()) {
        weapons.ChangeMeleeWeaponStats(melee);
        weapons.NewMelleeWeaponAnimation();
    } else if (const auto ranged = weapon.As<RangeWeaponStats>()) {
        weapons.ChangeRangeWeaponStats(ranged);
        weapons.NewRangeWeaponAnimation();
    }
}

void QuestController::GiveResources(const ResourceTable& reward, Ref<Object> source) {
    // The source is captured by value, so the callback stays valid if it is called after this
    // method has returned.
    const auto flyToPlayer = [this, source](ResourceType type, int) {
        moveResourceController->MoveOneResourceAnimation(type, source, playerController->GetObject(), chestOffset,
                                                         chestOffset, arcLift);
    };
    moveResourceController->MoveSomeResourceToInventory(reward, *playerController->inventoryDataHolder,
                                                        {this, flyToPlayer});
}

void QuestController::TakeQuestResourcesFromPlayer(const CollectQuestData& quest, Ref<Object> resourceFlyPoint,
                                                   Vector3 spawnResourceOffset) {
    const auto flyFromPlayer = [=, this](ResourceType type, int) {
        moveResourceController->MoveOneResourceAnimation(type, playerController->GetObject(), resourceFlyPoint,
                                                         spawnResourceOffset, chestOffset, arcLift);
    };
    // The quest becomes a table with one entry: a target count of 10 asks for ten of its resource
    // in a single transfer.
    moveResourceController->MoveSomeResourceFromInventory(
        {{quest.targetResource, quest.targetCount}}, *playerController->inventoryDataHolder, {this, flyFromPlayer});
}

void KillEnemyQuestTargetMarker::Describe(Fields<KillEnemyQuestTargetMarker>& fields) { FIELDS(targetKey); }

// The target is not among the described fields; it is taken from the marker's own object, and
// Start then registers it.
void KillEnemyQuestTargetMarker::Validate() { target = GetObject().RequireComponent<AICharacterController>(); }

void KillEnemyQuestTargetMarker::Start() {
    // Of two markers with the same key, the one that starts later replaces the other.
    Singleton::GetSingleton<QuestController>().RegisterKillTarget(targetKey, target);
}

}  // namespace scrap
