/*
 * Forwards each Update to the state that is set, and does nothing while there is none.
 */
#include "framework/states/StateTester.h"

#include "framework/states/StateBase.h"

namespace scrap {

REGISTER_TYPE(StateTester);

void StateTester::Describe(Fields<StateTester>& fields) { FIELDS(defaultState, curStateKey, testIntForIdelState); }

void StateTester::Start() {
    constexpr auto noState = static_cast<StateTesterStates>(999);
    // Replaces the loaded key with a value that is neither None nor Idle.
    curStateKey = noState;
}

void StateTester::Update() {
    if (curState) curState->UpdateTick();
}

}  // namespace scrap
