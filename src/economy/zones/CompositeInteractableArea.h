#pragma once

#include "economy/zones/ZoneBase.h"

namespace scrap {

/// A region's zone of many colliders. It reports a visitor at its first touch and after its last.
class CompositeInteractableArea : public ZoneBase {
public:
    void Initialization();
    /// Forgets the visitors: no leave follows for them, and their next touch counts as the first.
    void ClearArea() { colliders.clear(); }

private:
    void Validate() override { regionColliders = MakeTriggerVolume(Search::All); }
    void Start() override { Initialization(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool StillTouches(const Collider& visitor) const;

    std::vector<Ref<Collider>> regionColliders;
    /// The visitors. Their enters are not counted: one that is switched off and on enters twice and leaves once.
    std::vector<Ref<Collider>> colliders;
};

}  // namespace scrap
