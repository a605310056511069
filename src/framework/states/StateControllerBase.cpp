/*
 * Runs one state at a time out of an ordered chain. CalculateState asks the first state, which
 * answers with itself or a later one, and SetState ends the running state and lets its StateEnd
 * callback begin the answer. The running state's OnStateEndedEvent leads back to CalculateState,
 * so a state that ends itself triggers the next choice.
 */
#include "framework/states/StateControllerBase.h"

#include <stdexcept>

namespace scrap {

void PossibleStates::Describe(Fields<PossibleStates>& fields) { FIELDS(state, isActive); }

void PossibleStates::Read(const Json& json, ReadContext& context) {
    // A bare string fills in only the kind and leaves isActive alone, which is true by default.
    if (json.IsString()) {
        ReadValue(json, state, context);
    } else {
        FieldsOf<PossibleStates>().Read(json, this, context);
    }
}

Json PossibleStates::Write(WriteMode mode) const { return FieldsOf<PossibleStates>().Write(this, mode); }

void StateControllerBase::Describe(Fields<StateControllerBase>& fields) {
    FIELDS(possibleStates);
    fields.Inspect<&StateControllerBase::CurStateName>("curState");
}

void StateControllerBase::CalculateState() {
    if (!states.empty()) SetState(states.front()->CheckStateCanStart());
}

void StateControllerBase::SetState(StateBase& state) {
    StateBase* running = curState.Get();
    if (!running) {
        Begin(state);
    } else if (typeid(*running) != typeid(state)) {
        // Unsubscribing first keeps an end that is marked during StateEnd from setting off another
        // choice.
        running->OnStateEndedEvent.Unsubscribe(this);
        running->StateEnd({this, [this, next = Ref<StateBase>(state)] { Begin(*next); }});
    }
}

void StateControllerBase::Begin(StateBase& state) {
    // The state is current and subscribed to before StartState, so one that ends inside that call
    // already leads to a new choice.
    curState = state;
    state.OnStateEndedEvent.Subscribe(this, &StateControllerBase::CalculateState);
    state.StartState();
}

StateBase& StateControllerBase::AppendState(std::unique_ptr<StateBase> state) {
    if (!states.empty()) states.back()->SetNextState(*state);
    return *states.emplace_back(std::move(state));
}

StateBase& StateControllerBase::StateOfKind(StatesEnum kind) const {
    for (const auto& state : states) {
        if (state->StateType() == kind) return *state;
    }
    throw std::logic_error("The chain has no state " + NameOf(kind));
}

void StateControllerBase::ForceState(StatesEnum kind) {
    StateBase& state = StateOfKind(kind);
    // Without this the state would pass the question on at once. The flag stays set afterwards.
    state.SetStateAvailable(true);
    SetState(state.CheckStateCanStart());
}

std::string StateControllerBase::CurStateName() const { return curState ? NameOf(curState->StateType()) : ""; }

}  // namespace scrap
