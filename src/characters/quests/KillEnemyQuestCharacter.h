#pragma once

#include "characters/quests/QuestData.h"
#include "framework/save/IGetUniqueId.h"
#include "world/buildup/DropInPart.h"

namespace scrap {

class CharacterAnimationController;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class PlayerController;
class QuestController;
class Renderer;

/// Somebody who gives one quest together with a weapon, pays for it when it is done, and then leaves for good.
class KillEnemyQuestCharacter : public DropInPart, public IGetUniqueId {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isQuestAdd = false;
        bool isQuestComplete = false;
        bool isRewardCollect = false;
    };

    static void Describe(Fields<KillEnemyQuestCharacter>& fields);

    // Only the last is raised once the quest has been given.
    Event<> OnPlayerEnterInLookArea;
    Event<> OnPlayerExitFromLookArea;
    Event<> OnPlayerEnterInCloseArea;
    Event<> OnPlayerExitFromCloseArea;
    Event<> OnPlayerEnterInCloseAreaCompleteQuest;

protected:
    void Start() override;
    /// Holds the player still until the quest is given.
    virtual void CheckToAddQuest();
    virtual void CheckToCompleteQuest();

    void GiveQuestSoon();

    Ref<QuestBaseData> addToPlayerQuest;
    Ref<QuestController> questController;

private:
    void SetUsable(bool isUsable) override;
    BuildPieces::Pace DropPace() const override { return BuildPieces::Pace::AwaitLandings; }

    void LookArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void LookArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void CloseArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void CloseArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void Quest_OnQuestComplete(QuestKind kind, QuestBaseData& quest);

    /// It has not given its quest, nor begun to.
    bool IsWaiting() const { return !data.isQuestAdd && !pendingGiving; }
    void GiveQuest();
    void ListenToQuest();
    void UpdateSigns();
    void ScaleCloseArea(float scale);
    Routine Leave(Ref<Renderer> probe);
    void Save() const;

    Ref<WeaponStatsBase> addWeapon;
    Ref<InteractableAreaHelper> lookInteractableArea;
    Ref<InteractableAreaHelper> closeInteractableArea;
    Ref<Object> newQuestSign;
    Ref<Object> doneQuestSign;
    Ref<CharacterAnimationController> characterAnimationController;

    Ref<PlayerController> playerController;
    SaveData data;
    Tween pendingGiving;
    bool isHoldingPlayer = false;
};

}  // namespace scrap
