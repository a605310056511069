#pragma once

#include <memory>
#include <typeindex>

#include "economy/catalogue/ResourceType.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

class AICharacterController;
class InventoryDataHolder;
class WeaponStatsBase;

NAMED_ENUM(KillQuestTarget, Kill1, Kill2, Kill3, Kill4, Kill5);

/// A quest's class.
using QuestKind = std::type_index;

/// A quest. The catalogue holds the definitions; the player's quests are copies, which watch their condition.
class QuestBaseData : public Asset, public std::enable_shared_from_this<QuestBaseData> {
public:
    static void Describe(Fields<QuestBaseData>& fields);

    QuestKind Kind() const { return typeid(*this); }
    const std::string& QuestIdentificator() const { return questIdentificator; }
    bool IsAutoComplete() const { return isAutoComplete; }
    Ref<WeaponStatsBase> RewardWeapon() const { return rewardWeapon; }
    const ResourceTable& RewardResource() const { return rewardResource; }

    /// The same terms, with nothing watched yet.
    virtual std::shared_ptr<QuestBaseData> Copy() const = 0;
    /// Starts watching the condition.
    virtual void Initialization() {}
    virtual void Load(const std::string& /*text*/) {}

    /// The condition holds.
    Event<QuestKind, QuestBaseData&> OnQuestComplete;

protected:
    void CopyTermsTo(QuestBaseData& copy) const;
    void RaiseComplete();

private:
    std::string questIdentificator;
    /// Whether it needs no handing in.
    bool isAutoComplete = false;
    Ref<WeaponStatsBase> rewardWeapon;
    ResourceTable rewardResource;
};

/// Done when one particular character dies.
class KillEnemyQuestData : public QuestBaseData {
public:
    static void Describe(Fields<KillEnemyQuestData>& fields);

    std::shared_ptr<QuestBaseData> Copy() const override;
    void Initialization() override;

private:
    Routine FollowTarget();
    void Target_OnDeath();

    KillQuestTarget targetKey{};
    Ref<AICharacterController> targetCharacter;
    RoutineHandle searchRoutine;
};

/// Done when the player holds enough of a resource; it says so again after every further gain.
class CollectQuestData : public QuestBaseData {
public:
    static void Describe(Fields<CollectQuestData>& fields);

    std::shared_ptr<QuestBaseData> Copy() const override;
    void Initialization() override;

    ResourceType targetResource{};
    int targetCount = 0;

private:
    void Check();

    Ref<InventoryDataHolder> playerInventory;
};

}  // namespace scrap
