#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class PlayerController;
class PlayerLevelData;

/// Earns the player's experience and presents each rise in level.
class PlayerLevelController : public Component {
public:
    static void Describe(Fields<PlayerLevelController>& fields);

    void Initialization(PlayerController& player);
    int PlayerLevel() const;
    float PlayerXP() const;
    void AddXP(float xp);
    /// Takes control for a cheer and, when upgrades are enabled, the choice of one. One that comes while another
    /// runs, or waits for the player's choice, follows it; its handle is then empty.
    RoutineHandle OnLevelUpAnimation(bool isShowParticle);
    void CompleteLevelUpProcess();

    /// Raised once the presentation has begun.
    Event<> OnLevelUp;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Data_OnLevelUp();
    void SceneController_OnLoadingScreenHide();
    bool UpgradesEnabled() const;
    RoutineHandle PresentInTurn(int level);
    Routine Present(int level);
    void Cheer();

    Ref<PlayerLevelData> playerLevelData;
    Prefab onLevelUpParticle;
    Ref<PlayerController> playerController;
    RoutineHandle presentation;
    bool isAwaitingChoice = false;
    /// The levels of the presentations that wait for their turn.
    std::vector<int> waitingLevels;
    bool hasOfferedOwedChoices = false;
};

}  // namespace scrap
