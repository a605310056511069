/*
 * Shows the cage's price panel while the player stands in the area and fades it out when he
 * leaves, driven by the two area events subscribed to at creation.
 */
#include "characters/people/DogCage.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "player/character/PlayerController.h"
#include "world/blockers/BlockerInfoUI.h"

namespace scrap {
namespace {

constexpr float fadeTime = 1;
constexpr float firstHideTime = 0.01f;

}  // namespace

REGISTER_TYPE(DogCage);

void DogCage::Describe(Fields<DogCage>& fields) { FIELDS(interactableAreaHelper, blockerInfoUI, openCost); }

void DogCage::OnCreate() {
    interactableAreaHelper->OnObjectAdd.Subscribe(this, [this](const InteractableObjectMarkerBase& marker) {
        if (IsPlayer(marker)) blockerInfoUI->Show(fadeTime);
    });
    interactableAreaHelper->OnObjectRemove.Subscribe(this, [this](const InteractableObjectMarkerBase& marker) {
        if (IsPlayer(marker)) blockerInfoUI->Hide(fadeTime);
    });
    blockerInfoUI->Initialization(openCost.GetResource());
    // Starts with the panel hidden; at 0.01 instead of 1 the fade is over almost at once.
    blockerInfoUI->Hide(firstHideTime);
}

}  // namespace scrap
