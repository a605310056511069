#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class StateBase;

NAMED_ENUM(StateTesterStates, None, Idle);

/// A development aid that ticks one state outside any chain. A developer sets `curState` by hand.
class StateTester : public Component {
public:
    static void Describe(Fields<StateTester>& fields);

    /// The tester never switches by itself.
    void SetState(StateTesterStates /*state*/) {}

    Table<StateTesterStates, Ref<StateBase>> states;
    StateTesterStates defaultState = StateTesterStates::None;
    StateTesterStates curStateKey = StateTesterStates::None;
    Ref<StateBase> curState;
    int testIntForIdelState = 0;

private:
    void Start() override;
    void Update() override;
};

}  // namespace scrap
