/*
 * Turns an object with colliders into an unseen trigger zone.
 */
#include "economy/zones/ZoneBase.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace scrap {

void ZoneBase::Describe(Fields<ZoneBase>& fields) { FIELDS(isWork); }

std::vector<Ref<Collider>> ZoneBase::MakeTriggerVolume(Search search) const {
    auto& body = GetObject().RequireComponent<RigidBody>();
    // A kinematic body is not moved by forces, so the zone stays where its object is placed.
    body.SetKinematic(true);
    body.useGravity = false;

    // The search decides whether switched-off colliders are converted and returned too.
    const auto colliders = GetObject().GetComponentsInChildren<Collider>(search);
    for (const Ref<Collider>& collider : colliders) collider->SetTrigger(true);
    return colliders;
}

void ZoneBase::HideMeshes() const {
    for (const auto& mesh : GetObject().GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly))
        mesh->SetEnabled(false);
}

}  // namespace scrap
