/*
 * Offers a random outfit piece once a target has been dead for showDelay seconds. Regeneration
 * withdraws the offer, whether it is still waiting or already open. A piece leaves allDropCloth
 * only when it has been dug up, so a withdrawn one can be offered again.
 */
#include "characters/outfits/DropClothHelper.h"

#include "characters/outfits/DropClothController.h"
#include "framework/common/Extensions.h"
#include "player/health/Damagable.h"

namespace scrap {

REGISTER_TYPE(DropClothHelper);

void DropClothHelper::Describe(Fields<DropClothHelper>& fields) {
    FIELDS(allDropCloth, showDelay, dropClothController, targetDamagable);
}

void DropClothHelper::OnCreate() {
    targetDamagable->OnDeath.Subscribe(this, &DropClothHelper::Target_OnDeath);
    targetDamagable->OnRegeneration.Subscribe(this, &DropClothHelper::Target_OnRegeneration);
}

bool DropClothHelper::DropCloth() {
    if (allDropCloth.empty()) return false;
    const DropClothData piece = GetRandom(allDropCloth);
    dropClothController->Initialization(piece, Action(this, [this, piece] { std::erase(allDropCloth, piece); }));
    return true;
}

void DropClothHelper::Target_OnDeath() {
    // A death event for a target that was already dead must not schedule a second offer.
    if (targetDamagable->WasAlreadyDead()) return;
    pendingOffer = Tweens::DelayedCall(showDelay, Action(this, [this] { DropCloth(); }));
}

void DropClothHelper::Target_OnRegeneration() {
    // Without this, a target that regenerates during the delay would still open an offer while
    // alive.
    pendingOffer.Kill();
    dropClothController->Hide();
}

}  // namespace scrap
