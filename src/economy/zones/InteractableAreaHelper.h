#pragma once

#include "economy/zones/ZoneBase.h"

namespace scrap {

/// The zone of a place or a character. It keeps no list of what is inside: it reports every pair of one of
/// its colliders and a marked collider.
class InteractableAreaHelper : public ZoneBase {
public:
    static void Describe(Fields<InteractableAreaHelper>& fields);

    void Initialization();
    /// From then on no point is inside. The events go on.
    void ClearArea() { areaColliders.clear(); }

    /// These work while the zone is switched off too.
    bool IsPointInArea(Vector3 point) const;
    bool IsPointInArea(const Object& object) const { return IsPointInArea(object.Position()); }
    bool IsPointInArea(const InteractableObjectMarkerBase& marker) const;
    /// A random point of the zone.
    Vector3 GetPointInArea();

    /// The pulse of the pad while the player stands on it.
    void AnimateBlockUp() { ScaleBlock(1.1f); }
    void AnimateBlockDown() { ScaleBlock(1); }

    Ref<Object> interactableBlock;

private:
    void OnCreate() override;
    void Start() override { Initialization(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ScaleBlock(float factor);

    Vector3 startInteractableBlockScale{1};
    std::vector<Ref<Collider>> areaColliders;
};

}  // namespace scrap
