/*
 * Turns hits on a marker into a dug-up outfit piece. Initialization resets the marker's hit
 * points, stores the piece and both callbacks, and opens the spot. Each hit moves the progress
 * bar, and the marker's death closes the spot, reports the drop and launches a pickup that carries
 * the second callback. The spot is reused, so a new offer overwrites the last.
 */
#include "characters/outfits/DropClothController.h"

#include "characters/outfits/DropClothInteractableMarker.h"
#include "economy/drops/DropItemPrefab.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "framework/panels/ProgressBar.h"
#include "player/health/Damagable.h"

namespace scrap {

REGISTER_TYPE(DropClothController);

void DropClothController::Describe(Fields<DropClothController>& fields) {
    FIELDS(interactableNeedCount, dropClothItem, dropSphereRadius, minMaxDropOffset, progressBar, interactableMarker);
    INSPECT(IsCollectable);
}

void DropClothController::OnCreate() {
    interactableMarker->damagable->OnDamage.Subscribe(this, &DropClothController::Damagable_OnDamage);
    interactableMarker->damagable->OnDeath.Subscribe(this, &DropClothController::DropCloth);
    Hide();
}

void DropClothController::Initialization(const DropClothData& piece, Action onDropCloth,
                                         std::function<void()> onClothWorn) {
    constexpr float damagePerHit = 1;
    const auto hits = static_cast<float>(interactableNeedCount);
    // Hit points equal the number of hits wanted, at one point a hit: the default count of 3 takes
    // three hits.
    interactableMarker->damagable->Initialization(this, BandType::AllEnemy, hits, hits, damagePerHit);
    dropSkinData = piece;
    OnDropCloth = std::move(onDropCloth);
    OnClothWorn = std::move(onClothWorn);
    progressBar->Show();
    progressBar->Setup(0, 0, hits);
    // CenterProgressBar never ends by itself, so without this stop each new offer would leave one
    // more routine running.
    centerProggressBarRoutine.Stop();
    centerProggressBarRoutine = StartRoutine(CenterProgressBar());
    interactableMarker->SetInteractabe(true);
    interactableMarker->GetObject().RequireComponent<Collider>().SetEnabled(true);
}

void DropClothController::Hide() {
    progressBar->Hide();
    interactableMarker->SetInteractabe(false);
    // With nothing on offer it must not catch the shots that are meant for its wearer.
    interactableMarker->GetObject().RequireComponent<Collider>().SetEnabled(false);
}

bool DropClothController::IsCollectable() const { return interactableMarker->IsCanInteractable(); }

void DropClothController::Damagable_OnDamage() {
    if (!IsCollectable()) return;
    const Damagable& hitsLeft = *interactableMarker->damagable;
    // The bar counts hits made, not hits left: with 3 at most and 1 left it stands at 2.
    progressBar->UpdateValue(hitsLeft.MaxHP - hitsLeft.CurHPCount);
}

void DropClothController::DropCloth() {
    if (!IsCollectable()) return;
    // Closed before the callback runs, so that a repeated death event finds nothing to collect and
    // cannot drop the piece twice.
    Hide();
    OnDropCloth();

    auto& item = Pool::Spawn<DropClothItem>(dropClothItem, Position() + Axis::up);
    item.GetObject().MoveToScene(GetObject().GetScene());
    item.Initialization(dropSkinData, OnClothWorn);
    // The worn mesh disappears only now, when the pickup takes its place; until then the wearer
    // still shows the offered piece. A piece without a mesh is allowed.
    if (dropSkinData.meshInBody) dropSkinData.meshInBody->SetActive(false);
    item.FlyTo(Position(), GetRandomPoint());
}

Vector3 DropClothController::GetRandomPoint() const {
    return DropItemPrefab::FindLandingPoint(Position(), minMaxDropOffset, dropSphereRadius);
}

Routine DropClothController::CenterProgressBar() {
    while (true) {
        // One unit along the world's up and one along the object's own. Above an upright spot the
        // bar floats two units high; if the spot lies on its side, one unit up and one aside.
        progressBar->GetObject().SetPosition(Position() + Axis::up + GetObject().Up());
        co_await NextFrame();
    }
}

}  // namespace scrap
