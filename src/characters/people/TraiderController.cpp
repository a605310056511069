/*
 * Turns the trade house's events, and the player's entering and leaving the look area, into the
 * trader's own events, so that listeners need to know only him. Initialization makes these links,
 * and nothing is passed on before it has run.
 */
#include "characters/people/TraiderController.h"

#include "economy/trade/TraideHouse.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(TraiderController);

void TraiderController::Describe(Fields<TraiderController>& fields) { FIELDS(lookArea, characterAnimationController); }

void TraiderController::Initialization(TraideHouse& goldExchange) {
    // A trader without an animation controller skips this block and still passes on every event.
    if (characterAnimationController) {
        characterAnimationController->Initialization(GetObject());
        characterAnimationController->SetAnimation(AnimationKeys::Run);
    }
    lookArea->OnObjectAdd.Subscribe(this, [this](InteractableObjectMarkerBase& marker) {
        if (IsPlayer(marker)) OnPlayerEnterInLookArea();
    });
    lookArea->OnObjectRemove.Subscribe(this, [this](InteractableObjectMarkerBase& marker) {
        if (IsPlayer(marker)) OnPlayerExitFromLookArea();
    });
    goldExchange.OnTradeStart.Subscribe(this, [this] { OnTradeStart(); });
    goldExchange.OnNoEnoughMoney.Subscribe(this, [this] { OnNoEnoughMoney(); });
}

}  // namespace scrap
