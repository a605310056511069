#pragma once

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
    /// Takes control for a cheer and, when upgrades are enabled, the choice of one.
    RoutineHandle OnLevelUpAnimation(bool isShowParticle);
    void CompleteLevelUpProcess();

    /// Raised once the presentation has begun.
    Event<> OnLevelUp;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Data_OnLevelUp();
    Routine Present();
    void Cheer();

    Ref<PlayerLevelData> playerLevelData;
    Prefab onLevelUpParticle;
    Ref<PlayerController> playerController;
};

}  // namespace scrap
