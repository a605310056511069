#pragma once

#include "characters/quests/QuestData.h"
#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class MoveResourceController;
class PlayerController;

/// The player's active quests: it saves them, pays their rewards and knows the targets of the kill quests.
/// It must be created after the player.
class QuestController : public Component, public ISingletonObject, public IGetUniqueId {
public:
    using KillQuestTarget = scrap::KillQuestTarget;
    using Quest = std::shared_ptr<QuestBaseData>;

    struct QuestSaveData {
        static void Describe(Fields<QuestSaveData>& fields);

        std::string questID;
        /// Written, but never read.
        std::string questData;
    };

    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        std::vector<QuestSaveData> curQuestIdentifiicators;
    };

    static void Describe(Fields<QuestController>& fields);

    void AddQuest(const Quest& quest, bool isSave);
    void RemoveQuest(Quest quest, bool isSave);
    /// The first active quest of that identifier, or null.
    Quest GetQuest(const std::string& questIdentificator) const;

    /// Hands in the active quest that has the identifier of `quest`, if there is one. Its reward flies from the owner.
    void QuestComplete(QuestKind kind, const QuestBaseData& quest, Object& questOwner);
    void TakeQuestResourcesFromPlayer(const CollectQuestData& quest, Ref<Object> resourceFlyPoint,
                                      Vector3 spawnResourceOffset);
    /// Replaces the player's weapon of that kind, even a stronger one, and has him present it.
    void GiveWeapon(Ref<WeaponStatsBase> weapon);

    void RegisterKillTarget(KillQuestTarget key, Ref<AICharacterController> target) { killQuestTargets[key] = target; }
    Ref<AICharacterController> GetKillTargetForQuest(KillQuestTarget key) const { return killQuestTargets.GetOr(key); }

    void Save();

    Event<QuestBaseData&> OnQuestComplete;

private:
    void OnCreate() override;
    void Start() override;

    void Load();
    void Quest_OnAutoComplete(QuestKind kind, QuestBaseData& quest);
    void Complete(Quest quest, Object& rewardSource);
    void GiveResources(const ResourceTable& reward, Ref<Object> source);

    Table<QuestKind, std::vector<Quest>> curPlayerQuests;
    Table<KillQuestTarget, Ref<AICharacterController>> killQuestTargets;
    Ref<PlayerController> playerController;
    Ref<MoveResourceController> moveResourceController;
    SaveData data;
};

/// Marks the character on its object as the target of a kill quest.
class KillEnemyQuestTargetMarker : public Component {
public:
    static void Describe(Fields<KillEnemyQuestTargetMarker>& fields);

private:
    void Validate() override;
    void Start() override;

    KillQuestTarget targetKey{};
    Ref<AICharacterController> target;
};

}  // namespace scrap
