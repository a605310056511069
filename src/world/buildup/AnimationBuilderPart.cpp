#include "world/buildup/AnimationBuilderPart.h"

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"

namespace scrap {
namespace {

constexpr const char* landSound = "sounds/land";
constexpr float landVolume = 0.5f;

}  // namespace

REGISTER_TYPE(AnimationBuilderPart);

void AnimationBuilderPart::Describe(Fields<AnimationBuilderPart>& fields) { FIELDS(renderer); }

void AnimationBuilderPart::Validate() {
    if (!renderer) renderer = GetComponent<Renderer>();
}

bool AnimationBuilderPart::IsVisible() const { return !renderer || renderer->IsVisible(); }

void AnimationBuilderPart::EnableRenderer() {
    if (renderer) renderer->SetEnabled(true);
}

void AnimationBuilderPart::DisableRenderer() {
    if (renderer) renderer->SetEnabled(false);
}

Tween AnimationBuilderPart::MoveInFrom(float height, float duration) {
    // The place is kept in local space, and never taken in mid-air, so that a piece always lands where it belongs.
    move.Complete();
    Object& piece = GetObject();
    const Vector3 place = piece.LocalPosition();
    piece.SetPosition(piece.Position() + Axis::up * height);
    move = piece.TweenLocalPosition(place, duration);
    landing.Kill();
    landing = Tweens::DelayedCall(duration, {this, [] { Audio::Play(landSound, landVolume); }}, Clock::Game);
    return move;
}

}  // namespace scrap
