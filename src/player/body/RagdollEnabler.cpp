/*
 * Switches a body between animation and physics. Animator and simulation would both move the
 * bones, so one is switched off as the other takes over; OnCreate starts with the animator in
 * charge.
 */
#include "player/body/RagdollEnabler.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace scrap {

REGISTER_TYPE(RagdollEnabler);

void RagdollEnabler::Describe(Fields<RagdollEnabler>& fields) { ACTIONS(EnableRagdoll, DisableRagdoll); }

void RagdollEnabler::Validate() {
    // Takes in every collider below, so one added there for another purpose is switched along with
    // the ragdoll.
    allColliders = GetObject().GetComponentsInChildren<Collider>();
    allRigidbodies = GetObject().GetComponentsInChildren<RigidBody>();
    animator = GetObject().RequireComponent<Animator>();
}

void RagdollEnabler::EnableRagdoll() {
    animator->SetEnabled(false);
    SetCollidersEnabled(true);
    SetBodiesDynamic(true);
}

void RagdollEnabler::DisableRagdoll() {
    SetCollidersEnabled(false);
    SetBodiesDynamic(false);
    // Tested before the animator is enabled again: only a body that was a ragdoll has its pose
    // reset.
    if (!animator->IsEnabled()) animator->RestoreRestPose();
    animator->SetEnabled(true);
}

void RagdollEnabler::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider : allColliders) collider->SetEnabled(value);
}

void RagdollEnabler::SetBodiesDynamic(bool value) {
    for (const Ref<RigidBody>& body : allRigidbodies) {
        body->useGravity = value;
        body->SetKinematic(!value);
    }
}

}  // namespace scrap
