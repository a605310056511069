#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class BridgeAppearingPart;
class Collider;

/// The section of a bridge that one level buys.
class BridgeAppearingHolder : public Component {
public:
    static void Describe(Fields<BridgeAppearingHolder>& fields);

    /// Reveals the pieces in order.
    void Appear() { StartRoutine(Reveal()); }
    void Hide();

private:
    Routine Reveal();
    Routine RevealOneByOne();
    Routine RevealInBatches();

    std::vector<Ref<BridgeAppearingPart>> appearObjects;
    /// The floor, on from the first piece. It may be authored on, for the navigation bake: `Hide` switches it off.
    Ref<Collider> colliderToShow;
    /// The wall in front, off after the last piece.
    Ref<Collider> colliderToHide;
    /// Large sections ignore it.
    float appearTime = 1;
};

}  // namespace scrap
