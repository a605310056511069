#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Animator;
class Collider;
class RigidBody;

/// Hands a character's body from its animator to the simulation, and back.
class RagdollEnabler : public Component {
public:
    static void Describe(Fields<RagdollEnabler>& fields);

    void EnableRagdoll();
    void DisableRagdoll();

private:
    void Validate() override;
    void OnCreate() override { DisableRagdoll(); }

    void SetCollidersEnabled(bool value);
    void SetBodiesDynamic(bool value);

    Ref<Animator> animator;
    std::vector<Ref<Collider>> allColliders;
    std::vector<Ref<RigidBody>> allRigidbodies;
};

}  // namespace scrap
