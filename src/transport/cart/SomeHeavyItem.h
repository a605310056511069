#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class CartController;
class HeavyItemPlace;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;

/// The kind that an item and its place share.
NAMED_ENUM(HeavyResourceType, TestResource = 0, TestResource_1 = 5, TestResource_2 = 10, TestResource_3 = 15,
           TestResource_4 = 20);

/// The hint over a heavy item that it takes a cart.
class SomeHeavyItemUI : public Component {
public:
    static void Describe(Fields<SomeHeavyItemUI>& fields);

    void ShowUI() { FadeTo(1); }
    void HideUI() { FadeTo(0); }

private:
    void FadeTo(float alpha);

    Ref<CanvasGroup> content;
};

/// A load that jumps into a cart that touches it, and from there onto a free place of its kind.
class SomeHeavyItem : public Component {
public:
    using HeavyResourceType = scrap::HeavyResourceType;

    static void Describe(Fields<SomeHeavyItem>& fields);

    float Weight() const { return weight; }
    /// Makes it the slot's child, where it is.
    void AttachTo(Object& slot);
    /// Leaps to the slot that it is attached to.
    RoutineHandle JumpIntoSlot();

private:
    void Start() override { Init(); }

    void Init();
    void InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void MoveToCart(CartController& cart);
    void MoveToPlace(HeavyItemPlace& place);
    Routine Jump();

    HeavyResourceType heavyResourceType = HeavyResourceType::TestResource;
    float weight = 0;
    Ref<InteractableAreaHelper> interactableAreaHelper;
    Ref<SomeHeavyItemUI> someHeavyItemUI;
    Ref<CartController> curCart;
    /// Stays true once it is placed, so that no cart takes it again.
    bool isInCart = false;
    RoutineHandle jumpRoutine;
};

}  // namespace scrap
