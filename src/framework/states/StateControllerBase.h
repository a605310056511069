#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/states/StateBase.h"

namespace scrap {

/// One entry of an authored chain. Content may write an active one as just its kind: "Idle".
struct PossibleStates {
    static void Describe(Fields<PossibleStates>& fields);
    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

    StatesEnum state = StatesEnum::Idle;
    bool isActive = true;
};

/// Owns a character's chain of states and switches between them.
class StateControllerBase : public Component {
public:
    static void Describe(Fields<StateControllerBase>& fields);

    /// Chooses anew from the head of the chain; without states it does nothing.
    virtual void CalculateState();
    /// Ends the running state and starts `state`, unless the two are of one class.
    virtual void SetState(StateBase& state);

    /// Null before the first choice.
    StateBase* CurState() const { return curState.Get(); }

protected:
    /// Links `state` to the end of the chain.
    StateBase& AppendState(std::unique_ptr<StateBase> state);
    /// The first state of a kind; throws when the chain has none.
    StateBase& StateOfKind(StatesEnum kind) const;
    /// Makes the state of a kind available and chooses from there down the chain.
    void ForceState(StatesEnum kind);

    std::vector<PossibleStates> possibleStates;
    std::vector<std::unique_ptr<StateBase>> states;

private:
    void Begin(StateBase& state);
    std::string CurStateName() const;

    Ref<StateBase> curState;
};

}  // namespace scrap
