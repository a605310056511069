/*
 * Hides a bridge section and later reveals its pieces in order, with the floor switched on before
 * the first piece and the wall switched off after the last. Small sections spread their pieces
 * over appearTime, and large ones show a few in each frame.
 */
#include "world/bridges/BridgeAppearingHolder.h"

#include "engine/physics/Collider.h"
#include "framework/common/Extensions.h"
#include "world/bridges/BridgeAppearingPart.h"

namespace scrap {

namespace {

constexpr int largeSection = 120;
constexpr int piecesPerFrame = 3;

}  // namespace

REGISTER_TYPE(BridgeAppearingHolder);

void BridgeAppearingHolder::Describe(Fields<BridgeAppearingHolder>& fields) {
    FIELDS(appearObjects, colliderToShow, colliderToHide, appearTime);
}

void BridgeAppearingHolder::Hide() {
    // Scale 0 is the state from which the pieces grow when they appear.
    for (const auto& piece : appearObjects) piece->GetObject().SetLocalScale(0);
    if (colliderToShow) SetInactive(*colliderToShow);
}

Routine BridgeAppearingHolder::Reveal() {
    if (colliderToShow) SetActive(*colliderToShow);
    if (Count(appearObjects) >= largeSection) {
        co_await RevealInBatches();
    } else if (!appearObjects.empty()) {
        co_await RevealOneByOne();
    }
    if (colliderToHide) SetInactive(*colliderToHide);
}

Routine BridgeAppearingHolder::RevealOneByOne() {
    // Four pieces over 1 s wait 0.25 s each, the last included. Reveal skips empty sections, so
    // the count is never zero here.
    const float delay = appearTime / static_cast<float>(Count(appearObjects));
    for (const auto& piece : appearObjects) {
        piece->Appear();
        co_await Seconds(delay);
    }
}

Routine BridgeAppearingHolder::RevealInBatches() {
    int shown = 0;
    for (const auto& piece : appearObjects) {
        piece->Appear();
        // 120 pieces take 40 frames.
        if (++shown % piecesPerFrame == 0) co_await NextFrame();
    }
}

}  // namespace scrap
