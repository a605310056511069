/*
 * Moves a heavy item from the ground into a cart, and from there onto a matching place, driven by
 * what enters its interactable area. While it lies free, the player's marker toggles the hint and
 * a cart's marker loads it. Once `isInCart` is set, only a place's marker counts. A move attaches
 * the item to its slot first and then leaps, as the leap runs in the slot's local frame.
 */
#include "transport/cart/SomeHeavyItem.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/PlaceMarkers.h"
#include "engine/audio/Audio.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/panels/PanelFade.h"
#include "player/character/PlayerController.h"
#include "transport/cart/CartController.h"
#include "transport/cart/HeavyItemPlace.h"

namespace scrap {
namespace {

constexpr float hintFadeTime = 0.5f;
constexpr float jumpHeight = 3;
constexpr float jumpTime = 1;
constexpr float landingTime = 0.9f;
constexpr float wobbleTime = 1;
const Vector3 shakeStrength{90};
const Vector3 punchStrength{0.1f, 0.5f, 0.1f};
constexpr int punchVibrato = 5;

}  // namespace

REGISTER_TYPE(SomeHeavyItemUI);
REGISTER_TYPE(SomeHeavyItem);

void SomeHeavyItemUI::Describe(Fields<SomeHeavyItemUI>& fields) { FIELDS(content); }

void SomeHeavyItemUI::FadeTo(float alpha) { FadePanel(*content, alpha, hintFadeTime); }

void SomeHeavyItem::Describe(Fields<SomeHeavyItem>& fields) {
    FIELDS(heavyResourceType, weight, interactableAreaHelper, someHeavyItemUI);
    INSPECT(isInCart);
}

void SomeHeavyItem::Init() {
    interactableAreaHelper->OnObjectAdd.Subscribe(this, &SomeHeavyItem::InteractableAreaHelper_OnObjectAdd);
    interactableAreaHelper->OnObjectRemove.Subscribe(this, &SomeHeavyItem::InteractableAreaHelper_OnObjectRemove);
    someHeavyItemUI->HideUI();
}

void SomeHeavyItem::InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (isInCart) {
        const auto* place = dynamic_cast<HeavyItemPlaceInteractableObjectMarker*>(&marker);
        if (place) MoveToPlace(*place->heavyItemPlace);
    } else if (IsPlayer(marker)) {
        someHeavyItemUI->ShowUI();
    } else if (dynamic_cast<CartInteractableObjectMarker*>(&marker)) {
        if (auto* cart = marker.GetComponent<CartController>()) MoveToCart(*cart);
    }
}

void SomeHeavyItem::InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    // In a cart there is nothing to hide: `MoveToCart` has faded the hint already.
    if (!isInCart && IsPlayer(marker)) someHeavyItemUI->HideUI();
}

void SomeHeavyItem::MoveToCart(CartController& cart) {
    // A cart that is already loaded refuses, so the flag stays false and the item can still be
    // taken later.
    isInCart = cart.MoveItemToCart(*this);
    curCart = cart;
    if (isInCart) someHeavyItemUI->HideUI();
}

void SomeHeavyItem::MoveToPlace(HeavyItemPlace& place) {
    if (!place.IsCanPlaceItem(heavyResourceType)) return;
    // This must come before the animation, which goes through the reference stored here and aims
    // at the parent set here.
    place.SetHeavyItem(*this);
    place.MoveHeavyItemAnimation();
    if (curCart) curCart->RemoveItemFromCard();
}

void SomeHeavyItem::AttachTo(Object& slot) {
    // A jump or a wobble that is still running counts in the last slot's frame.
    jumpRoutine.Stop();
    // With the routine stopped first, no new wobble can start after this. Completing the tweens,
    // rather than killing them, leaves no scale or rotation frozen half way.
    GetObject().CompleteTweens();
    GetObject().SetParent(&slot);
}

RoutineHandle SomeHeavyItem::JumpIntoSlot() {
    jumpRoutine = StartRoutine(Jump());
    return jumpRoutine;
}

Routine SomeHeavyItem::Jump() {
    const Vector3 top = Lerp(GetObject().LocalPosition(), GetObject().Parent()->LocalPosition(), 0.5f);
    // The path ends at the local zero point, which is the slot itself, so the item must be its
    // child by now.
    GetObject().TweenLocalPath({top + Axis::up * jumpHeight, Vector3(0)}, jumpTime);
    const Tween turn = GetObject().TweenLocalRotation(Vector3(0), landingTime);
    Audio::Play("sounds/swing");
    co_await Seconds(landingTime);

    // The turn lasts as long as the wait, 0.9 s; completing it makes sure that the shake starts
    // from zero rotation. The jump takes 1 s, so the wobble and the sound begin 0.1 s before the
    // path ends.
    turn.Complete();
    GetObject().ShakeRotation(wobbleTime, shakeStrength);
    GetObject().PunchScale(punchStrength, wobbleTime, punchVibrato);
    Audio::Play("sounds/hit");
}

}  // namespace scrap
