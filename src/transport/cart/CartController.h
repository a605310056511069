#pragma once

#include <string>

#include "transport/vehicle/Vehicle.h"

namespace scrap {

class CartMoveController;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class LookPointController;
class ObjectWeightHelper;
class SomeHeavyItem;

/// A cart that the player pushes. It carries one heavy item; a level-up or a hit throws him off.
class CartController : public Vehicle {
public:
    static void Describe(Fields<CartController>& fields);

    /// False when it carries one already.
    bool MoveItemToCart(SomeHeavyItem& someHeavyItem);
    void RemoveItemFromCard();
    /// Paces the pushing player's legs, and lets the wheels rumble while the cart rolls.
    void UpdatePlayerSpeed(float curSpeed);

private:
    /// The wheels rumble only while the cart rolls: see `UpdatePlayerSpeed`.
    RideSounds Sounds() const override { return {"sounds/door"}; }
    void Start() override { Init(); }
    void OnDisable() override;
    void ThrowOff() override;

    void Init();
    void PlayerLevelController_OnLevelUp() { Dismount(); }
    void PlayerDamagable_OnDamage(float) { Dismount(); }
    void MountInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void MountInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void MountAreaEnter();
    void MountAreaExit();
    void ControllMountArea(bool value);

    void Mount();
    void Dismount();
    void PlayPushAnimation();
    Routine CheckToShowDismountUI();

    float speed = 4;
    std::string cartAnimationKey;
    Ref<Object> playerPosition;
    Ref<Object> itemInCartPositon;
    Ref<Object> uiPosition;
    Ref<InteractableAreaHelper> mountInteractableArea;
    Ref<LookPointController> lookPointController;
    Ref<CartMoveController> cartMoveController;
    Ref<ObjectWeightHelper> objectWeightHelper;
    Ref<SomeHeavyItem> itemInCart;
    bool isMounted = false;
};

}  // namespace scrap
