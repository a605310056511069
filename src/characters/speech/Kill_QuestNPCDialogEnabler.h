#pragma once

#include "characters/speech/CharacterDialogEnablerBase.h"

namespace scrap {

class KillEnemyQuestCharacter;

/// What a quest giver of either kind says.
class Kill_QuestNPCDialogEnabler : public CharacterDialogEnablerBase {
public:
    static void Describe(Fields<Kill_QuestNPCDialogEnabler>& fields);

    /// Makes this the whole of the quest's explanation.
    void SetCollectDialogue(std::string text) { onPlayerEnterInCloseAreaDialogs = {std::move(text)}; }

private:
    void OnCreate() override;

    void ExplainQuest();

    Lines onPlayerEnterInLookAreaDialogs;
    Lines onPlayerExitFromLookAreaDialogs;
    /// All of these are said, in order.
    Lines onPlayerEnterInCloseAreaDialogs;
    Lines onQuestCompleteDialogs;
    Ref<KillEnemyQuestCharacter> killEnemyQuestCharacter;
};

}  // namespace scrap
