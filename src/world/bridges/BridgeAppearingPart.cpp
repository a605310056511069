/*
 * Animates one bridge piece into place in the style its type selects. Most styles pair a scale
 * tween with a vertical move that ends at the position the piece had when Appear was called. The
 * piece must therefore be resting at its final place at that moment.
 */
#include "world/bridges/BridgeAppearingPart.h"

namespace scrap {

namespace {

constexpr float depthUnderWater = 2;
constexpr float fallHeight = 10;
constexpr float hopHeight = 1;
constexpr float tumbleHeight = 0.5f;
constexpr float hopTime = 0.5f;
constexpr float bottleScale = 0.5f;
constexpr float shakeRandomness = 90;

}  // namespace

REGISTER_TYPE(BridgeAppearingPart);

void BridgeAppearingPart::Describe(Fields<BridgeAppearingPart>& fields) { FIELDS(appearType, isKostil); }

void BridgeAppearingPart::Appear() {
    switch (appearType) {
        case AppearType::AluminiumCan:
            return BobUp();
        case AppearType::Ropes:
            return Unroll();
        case AppearType::Toilet:
            return Tumble();
        case AppearType::CarWheelnRope:
            return Fall();
        case AppearType::Bottles:
            // The other bottles end at half size.
            return Hop(hopHeight, isKostil ? 1 : bottleScale);
        case AppearType::Apples:
            return Hop(hopHeight, 1);
    }
}

void BridgeAppearingPart::BobUp() {
    GetObject().ShakeRotation(1, Vector3(30), /*vibrato=*/15, shakeRandomness, /*fadeOut=*/false);
    MoveInFrom(-depthUnderWater, 0.8f).SetEase(Ease::OutSine);
    GetObject().TweenScale(1, 1).SetEase(Ease::OutSine);
}

void BridgeAppearingPart::Unroll() {
    MoveInFrom(-depthUnderWater, 1).SetEase(Ease::OutBack);
    // Swells to double size, then shrinks back. The 0.7 s and 0.3 s together match the 1 s of the
    // rise.
    GetObject().TweenScale(2, 0.7f).SetEase(Ease::OutQuad).OnComplete(this, [this] {
        GetObject().TweenScale(1, 0.3f);
    });
}

void BridgeAppearingPart::Tumble() {
    GetObject().ShakeRotation(1, Vector3(180), /*vibrato=*/2, shakeRandomness);
    // The hop up and down takes 1 s in all, as long as the shake.
    Hop(tumbleHeight, 1);
}

void BridgeAppearingPart::Fall() {
    MoveInFrom(fallHeight, 0.8f).SetEase(Ease::InExpo);
    // Full size is reached after 0.5 s, before the piece lands at 0.8 s.
    GetObject().TweenScale(1, 0.5f).SetEase(Ease::OutSine);
}

void BridgeAppearingPart::Hop(float height, float endScale) {
    // The second loop plays the first backwards, so the piece rises for 0.5 s and returns to its
    // starting height in another 0.5 s. The scale is finished at the top.
    GetObject().TweenY(Position().y + height, hopTime).SetEase(Ease::InOutSine).SetLoops(2, Loop::Yoyo);
    GetObject().TweenScale(endScale, hopTime).SetEase(Ease::InSine);
}

Tween BridgeAppearingPart::MoveInFrom(float height, float duration) {
    // Read before the piece is displaced, as this is the height it returns to. At y = 3 with a
    // height of -2, it starts at 1 and rises to 3.
    const Vector3 place = Position();
    GetObject().SetPosition(place + Axis::up * height);
    return GetObject().TweenY(place.y, duration);
}

}  // namespace scrap
