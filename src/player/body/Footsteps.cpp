/*
 * Plays a step sound whenever the AnimCatcher reports a foot on the ground. Both feet share one
 * handler, which casts a ray down from the figure's own position and takes the sound from the
 * Footing it finds, or else the default.
 */
#include "player/body/Footsteps.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "player/body/AnimCatcher.h"
#include "world/tiles/Footing.h"

namespace scrap {

REGISTER_TYPE(Footsteps);

void Footsteps::Describe(Fields<Footsteps>& fields) { FIELDS(animCatcher, defaultSound, volume); }

void Footsteps::Validate() {
    if (!animCatcher) animCatcher = GetObject().GetComponentInChildren<AnimCatcher>();
    if (!animCatcher) throw DataError("there is no AnimCatcher below");
    Audio::Loops(defaultSound);
    groundLayers = LayerMask::Only(Layer::Named("Ground"));
}

void Footsteps::Start() {
    animCatcher->OnLeftFootInGroundEvent.Subscribe(this, &Footsteps::AnimCatcher_OnFootInGround);
    animCatcher->OnRightFootInGroundEvent.Subscribe(this, &Footsteps::AnimCatcher_OnFootInGround);
}

void Footsteps::AnimCatcher_OnFootInGround() {
    constexpr float reach = 1.5f;
    // Starts 0.5 above the position and reaches 1.5, so it finds ground from 0.5 above to 1 below.
    const Ray down{Position() + Axis::up * 0.5f, -Axis::up};
    const auto hit = Physics::Raycast(down, reach, groundLayers, Triggers::Ignore);
    // No ground in reach, as in a jump, means no sound.
    if (!hit) return;
    const Footing* footing = hit->collider->GetObject().GetComponentInParent<Footing>();
    Audio::Play(footing ? footing->Sound() : defaultSound, volume);
}

}  // namespace scrap
