#pragma once

#include "economy/crafting/CraftWorkbench.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class Animator;
class TimeCraftProcessUI;

/// A workbench whose orders take time. It shows a queue at work; where that queue is kept is up to the subclass.
class TimedStationBase : public CraftWorkbench {
public:
    static void Describe(Fields<TimedStationBase>& fields);

protected:
    void Validate() override;

    void ShowQueue(int craftCount) const;
    void StartWork() const;
    void StartCraft() const;
    /// The floating counter of one finished craft.
    void ShowOutput() const;
    void EndWork() const;

    Ref<TimeCraftProcessUI> timeCraftProcessUI;

private:
    Prefab resourceDropCounterPrefab;
    Ref<Object> resourceDropCounterSpawnParrent;
    Ref<Animator> animator;
    std::string idleAnimationKey = "Idle";
    std::string workAnimationKey = "Work";
};

}  // namespace scrap
