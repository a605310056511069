/*
 * Indexes the listed quests by identifier when the singleton is created; if two share one, the
 * later wins.
 */
#include "characters/quests/AllQuestData.h"

#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(AllQuestData);

void AllQuestData::Describe(Fields<AllQuestData>& fields) { FIELDS(allQuests); }

void AllQuestData::OnSingletonCreate() {
    allQuestData.Clear();
    for (const auto& quest : allQuests) allQuestData[quest->QuestIdentificator()] = quest;
}

}  // namespace scrap
