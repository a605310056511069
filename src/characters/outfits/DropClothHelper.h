#pragma once

#include "characters/outfits/DropClothItem.h"

namespace scrap {

class Damagable;
class DropClothController;

/// Lets anything with hit points offer an outfit piece when it is beaten. It saves nothing.
class DropClothHelper : public Component {
public:
    static void Describe(Fields<DropClothHelper>& fields);

    /// Offers a random piece; false when none is left.
    bool DropCloth();

private:
    void OnCreate() override;
    void Target_OnDeath();
    void Target_OnRegeneration();

    std::vector<DropClothData> allDropCloth;
    float showDelay = 2;
    Ref<DropClothController> dropClothController;
    Ref<Damagable> targetDamagable;
    Tween pendingOffer;
};

}  // namespace scrap
