/*
 * Gives a quest giver his lines for the player's approach, departure and finished quest, one
 * picked at random each time. The explanation of the quest is the exception, as it is said in
 * full.
 */
#include "characters/speech/Kill_QuestNPCDialogEnabler.h"

#include "characters/quests/KillEnemyQuestCharacter.h"
#include "characters/speech/DialogBable.h"

namespace scrap {

REGISTER_TYPE(Kill_QuestNPCDialogEnabler);

void Kill_QuestNPCDialogEnabler::Describe(Fields<Kill_QuestNPCDialogEnabler>& fields) {
    fields.Base<CharacterDialogEnablerBase>();
    FIELDS(onPlayerEnterInLookAreaDialogs, onPlayerExitFromLookAreaDialogs, onPlayerEnterInCloseAreaDialogs,
           onQuestCompleteDialogs, killEnemyQuestCharacter);
}

void Kill_QuestNPCDialogEnabler::OnCreate() {
    KillEnemyQuestCharacter& giver = *killEnemyQuestCharacter;
    giver.OnPlayerEnterInLookArea.Subscribe(this, [this] { Say(onPlayerEnterInLookAreaDialogs); });
    giver.OnPlayerExitFromLookArea.Subscribe(this, [this] { Say(onPlayerExitFromLookAreaDialogs); });
    giver.OnPlayerEnterInCloseArea.Subscribe(this, &Kill_QuestNPCDialogEnabler::ExplainQuest);
    giver.OnPlayerEnterInCloseAreaCompleteQuest.Subscribe(this, [this] { Say(onQuestCompleteDialogs); });
}

void Kill_QuestNPCDialogEnabler::ExplainQuest() {
    FallSilent();
    // Goes to the bubble directly because SayNext would pick a random line. With three lines, the
    // first opens the bubble and the other two wait behind it.
    for (const std::string& line : onPlayerEnterInCloseAreaDialogs) dialogBable->AddDialog(line);
}

}  // namespace scrap
