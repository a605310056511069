/*
 * Adapts the kill quest giver to collect quests: it writes the amount and icon into his request at
 * the start, and takes the resources when the quest is handed in.
 */
#include "characters/quests/CollectEnemyQuestCharacter.h"

#include "characters/quests/QuestController.h"
#include "characters/speech/Kill_QuestNPCDialogEnabler.h"
#include "engine/core/Format.h"

namespace scrap {

REGISTER_TYPE(CollectEnemyQuestCharacter);

namespace {

// A type missing from the table gets 0. A quest for 12 bricks fills the text with 12 and 8.
int IconNumberOf(ResourceType type) {
    using enum ResourceType;
    static const Table<ResourceType, int> numbers{{AluminiumCan, 7}, {Brick, 8}, {Battery, 9},
                                                  {BottleCap, 6},    {Nail, 4},  {Apple, 11},
                                                  {Hubcaps, 5},      {Pizza, 3}, {Rope, 2}};
    return numbers.GetOr(type, 0);
}

}  // namespace

void CollectEnemyQuestCharacter::Describe(Fields<CollectEnemyQuestCharacter>& fields) {
    fields.Base<KillEnemyQuestCharacter>();
    FIELDS(dialog, questTemplateText);
}

// Quest() dereferences its cast without a check and relies on this one.
void CollectEnemyQuestCharacter::Validate() {
    if (!addToPlayerQuest.As<CollectQuestData>()) throw DataError("this quest giver needs a collect quest");
}

void CollectEnemyQuestCharacter::Start() {
    KillEnemyQuestCharacter::Start();
    dialog->SetCollectDialogue(Format(questTemplateText, Quest().targetCount, IconNumberOf(Quest().targetResource)));
}

void CollectEnemyQuestCharacter::CheckToCompleteQuest() {
    // The base class hands in the quest and pays first; the resources leave the player afterwards.
    KillEnemyQuestCharacter::CheckToCompleteQuest();
    questController->TakeQuestResourcesFromPlayer(Quest(), GetObject(), Vector3(0));
}

}  // namespace scrap
