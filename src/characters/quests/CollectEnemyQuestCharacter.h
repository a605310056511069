#pragma once

#include "characters/quests/KillEnemyQuestCharacter.h"

namespace scrap {

class Kill_QuestNPCDialogEnabler;

/// A quest giver who asks for resources, and takes them when the quest is handed in.
class CollectEnemyQuestCharacter : public KillEnemyQuestCharacter {
public:
    static void Describe(Fields<CollectEnemyQuestCharacter>& fields);

private:
    void Validate() override;
    void Start() override;
    void CheckToAddQuest() override { GiveQuestSoon(); }
    void CheckToCompleteQuest() override;

    const CollectQuestData& Quest() const { return *addToPlayerQuest.As<CollectQuestData>(); }

    Ref<Kill_QuestNPCDialogEnabler> dialog;
    /// {0} is the amount, and {1} the number of the resource's icon in the speech bubble.
    std::string questTemplateText;
};

}  // namespace scrap
