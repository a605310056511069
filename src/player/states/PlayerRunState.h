#pragma once

#include "player/states/PlayerState.h"

namespace scrap {

/// Standing and running: the state whenever nothing else applies.
class PlayerRunState : public PlayerState {
public:
    TypeList GetStateNeedInDataTypes() const override;
    void StartState() override;

private:
    void AddCollaborators(StateData& newData) const override;
};

}  // namespace scrap
