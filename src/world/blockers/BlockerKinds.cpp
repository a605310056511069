/*
 * Gives two kinds of blocker their own look on top of the payment that BlockerBase runs.
 * EmptyBlocker switches its obstacle off once unlocked, while OutpostBlocker turns its barrier to
 * the open angles.
 */
#include "world/blockers/BlockerKinds.h"

#include "engine/render/MeshRenderer.h"

namespace scrap {

namespace {

constexpr float swingTime = 0.7f;
constexpr float swingOvershoot = 1;

}  // namespace

REGISTER_TYPE(EmptyBlocker);
REGISTER_TYPE(OutpostBlocker);
REGISTER_TYPE(CharacterBlocker);

void EmptyBlocker::Describe(Fields<EmptyBlocker>& fields) {
    fields.Base<BlockerBase>();
    FIELDS(blockerObject);
    ACTIONS(ResetLocalPos);
}

void EmptyBlocker::OnCreate() {
    // Removes only the renderers. The object itself stays active until the blocker opens.
    for (const auto& mesh : blockerObject->GetComponentsInChildren<MeshRenderer>()) mesh->DestroyComponent();
    BlockerBase::OnCreate();
}

void EmptyBlocker::OpenBlocker() {
    CheckIsOpened();
    // Read after the check, so that a change the check makes to the flag counts at once.
    if (isUnlocked) blockerObject->SetActive(false);
}

void EmptyBlocker::FirstOpenAnimation() {
    BlockerBase::FirstOpenAnimation();
    blockerObject->SetActive(false);
}

void EmptyBlocker::ResetLocalPos() {
    Object& self = GetObject();
    // With the parent at (10, 0, 0), (12, 0, 5) becomes (2, 0, 5). Each further run subtracts the
    // parent's position again.
    if (self.Parent()) self.SetLocalPosition(self.LocalPosition() - self.Parent()->Position());
}

void OutpostBlocker::Describe(Fields<OutpostBlocker>& fields) {
    fields.Base<BlockerBase>();
    FIELDS(animatedObject, openObjectVector);
}

// Both ways of opening come through here: the payment, and the tile being opened from elsewhere.
void OutpostBlocker::FirstOpenAnimation() {
    BlockerBase::FirstOpenAnimation();
    animatedObject->KillTweens();
    animatedObject->TweenLocalRotation(openObjectVector, swingTime).SetEase(Ease::OutBack, swingOvershoot);
}

}  // namespace scrap
