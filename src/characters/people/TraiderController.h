#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CharacterAnimationController;
class InteractableAreaHelper;
class TraideHouse;

/// The trader at a trade house. He passes on what happens there to whoever speaks for him.
class TraiderController : public Component {
public:
    static void Describe(Fields<TraiderController>& fields);

    void Initialization(TraideHouse& goldExchange);

    Event<> OnPlayerEnterInLookArea;
    Event<> OnPlayerExitFromLookArea;
    Event<> OnTradeStart;
    Event<> OnNoEnoughMoney;

private:
    Ref<InteractableAreaHelper> lookArea;
    /// May be absent.
    Ref<CharacterAnimationController> characterAnimationController;
};

}  // namespace scrap
