#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "engine/scene/Component.h"

namespace scrap {

class BlockerInfoUI;
class InteractableAreaHelper;

/// A cage that shows a price while the player stands near. It takes no payment and never opens.
class DogCage : public Component {
public:
    static void Describe(Fields<DogCage>& fields);

private:
    void OnCreate() override;

    Ref<InteractableAreaHelper> interactableAreaHelper;
    Ref<BlockerInfoUI> blockerInfoUI;
    SavedResourceData openCost;
};

}  // namespace scrap
