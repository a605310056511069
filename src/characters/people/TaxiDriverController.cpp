/*
 * Registers the driver, lists his two references as fields and passes each requested animation
 * straight on to his animation controller.
 */
#include "characters/people/TaxiDriverController.h"

#include "player/body/CharacterAnimationController.h"

namespace scrap {

REGISTER_TYPE(TaxiDriverController);

void TaxiDriverController::Describe(Fields<TaxiDriverController>& fields) {
    FIELDS(model, characterAnimationController);
}

void TaxiDriverController::SetAnimation(AnimationKeys key) { characterAnimationController->SetAnimation(key); }

}  // namespace scrap
