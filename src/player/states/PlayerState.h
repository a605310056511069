#pragma once

#include "player/states/PlayerStateController.h"

namespace scrap {

/// Base of the player's states: it gives them the parts of the player that their controller holds.
class PlayerState : public StateBase {
protected:
    PlayerStateController& Machine() const { return static_cast<PlayerStateController&>(Controller()); }
    PlayerController& Player() const { return *Machine().playerController; }
};

}  // namespace scrap
