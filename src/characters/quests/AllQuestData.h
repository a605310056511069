#pragma once

#include "characters/quests/QuestData.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// The catalogue of quest definitions.
class AllQuestData : public Asset, public ISingletonObject {
public:
    static void Describe(Fields<AllQuestData>& fields);

    void OnSingletonCreate() override;
    /// Empty for an unknown identifier.
    Ref<QuestBaseData> GetQuestByID(const std::string& identifier) const { return allQuestData.GetOr(identifier); }

private:
    std::vector<Ref<QuestBaseData>> allQuests;
    Table<std::string, Ref<QuestBaseData>> allQuestData;
};

}  // namespace scrap
