#pragma once

#include "characters/outfits/DropClothItem.h"

namespace scrap {

class DropClothInteractableMarker;
class ProgressBar;

/// The place beside a beaten character where the player digs up a piece of its outfit. It begins hidden.
class DropClothController : public Component {
public:
    static void Describe(Fields<DropClothController>& fields);

    /// Offers a piece. `onDropCloth` runs when it has been dug up, and `onClothWorn` when the player has picked it up.
    void Initialization(const DropClothData& piece, Action onDropCloth, std::function<void()> onClothWorn = {});
    /// Withdraws the offer.
    void Hide();
    bool IsCollectable() const;

private:
    void OnCreate() override;
    void Damagable_OnDamage();
    void DropCloth();
    Vector3 GetRandomPoint() const;
    Routine CenterProgressBar();

    int interactableNeedCount = 3;
    Prefab dropClothItem;
    float dropSphereRadius = 0.3f;
    Vector2 minMaxDropOffset{2, 3};
    Ref<ProgressBar> progressBar;
    Ref<DropClothInteractableMarker> interactableMarker;
    DropClothData dropSkinData;
    Action OnDropCloth;
    std::function<void()> OnClothWorn;
    RoutineHandle centerProggressBarRoutine;
};

}  // namespace scrap
