/*
 * Drives the look of one map tile through the image's alpha, the material's dissolve value, which
 * sets how much of the tint shows, and the outline's colour. Init must come first, since it finds
 * the image and records the starting material values that other methods put back. OpenTile only
 * marks the tile as open, and OpenVizualTile then shows it. The endless pulses run until their
 * tweens are killed.
 */
#include "regions/map/MapTileController.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "framework/common/Extensions.h"
#include "framework/registry/Singleton.h"
#include "regions/region/RegionController.h"
#include "regions/region/RegionDataController.h"

namespace scrap {
namespace {

constexpr Color unseen{1, 1, 1, 0};
/// The dissolve values at which the tint covers nothing and everything.
constexpr float untinted = -0.5f;
constexpr float tinted = 1.2f;
constexpr float fadeTime = 1;
constexpr float flickHigh = 0.7f;
constexpr float flickLow = 0.3f;
constexpr float regionTintTime = 2;
constexpr float strokeTintTime = 0.5f;
constexpr float attackLow = 0.3f;
constexpr float attackHigh = 0.8f;
constexpr float attackPulseTime = 2;
constexpr int mostKillsForSecondPoint = 3;

int KilledDefenders() {
    const Ref<RegionController> region = Singleton::GetSingleton<RegionDataController>().CurrentRegion();
    return region ? Count(region->KilledRegionDefence()) : 0;
}

}  // namespace

REGISTER_TYPE(MapTileController);

void MapTileData::Describe(Fields<MapTileData>& fields) { FIELDS(bossZoneColor, strokeColor, tileKey); }

void MapTileController::Describe(Fields<MapTileController>& fields) {
    FIELDS(playerPos, kostilPlayerPos, stroke, dissolveKey, tintKey, textureKey, dissolveTime, renderQueueFlick);
    INSPECT(isOpened, zoneCaptured, tileKey);
}

void MapTileController::Init(const MapTileData& data) {
    image = GetObject().RequireComponent<SpriteRenderer>();
    tintStartColor = image->GetMaterial().GetColor(tintKey);
    image->SetColor(WithAlpha(data.bossZoneColor, 0));
    SetStrokeColor(unseen);
    renderQueueStart = image->GetMaterial().renderQueue;
    strokeColor = data.strokeColor;
    tileKey = data.tileKey;
}

void MapTileController::OpenTile() {
    // Flick may have moved the tile to renderQueueFlick; the value saved by Init restores its
    // usual drawing order.
    image->GetMaterial().renderQueue = renderQueueStart;
    isOpened = true;
}

void MapTileController::OpenVizualTile() {
    if (!isOpened) return;
    PreparePicture();
    // Ends a running Flick, whose endless alpha loop would work against the fade-in, and a pending
    // ShowStroke.
    StopAnimations();
    image->TweenColor(Colors::white, fadeTime).SetEase(Ease::InSine);
    SetStrokeColor(unseen);
    ShowBossZone();
    if (stroke) StartRoutine(ShowStroke());
}

Routine MapTileController::ShowStroke() {
    // The outline waits until the tile has faded in. StopAnimations cancels the wait, so a tile
    // hidden meanwhile gets no outline.
    co_await Seconds(fadeTime);
    stroke->TweenColor(Colors::white, fadeTime).SetEase(Ease::InSine);
}

void MapTileController::Flick() {
    if (!isOpened) {
        PreparePicture();
        image->KillTweens();
        image->SetColor(unseen);
        // Rises once from 0 to 0.7, then swings between 0.7 and 0.3.
        image->TweenAlpha(flickHigh, fadeTime).SetEase(Ease::InSine).OnComplete(this, [this] {
            image->TweenAlpha(flickLow, fadeTime).SetEase(Ease::InOutSine).SetLoops(endless, Loop::Yoyo);
        });
        image->GetMaterial().renderQueue = renderQueueFlick;
        SetStrokeColor(strokeColor);
    }
    ShowBossZone();
}

void MapTileController::HideTile() {
    StopAnimations();
    image->SetColor(unseen);
    SetStrokeColor(unseen);
}

void MapTileController::ShowBossZone() { image->GetMaterial().SetFloat(dissolveKey, zoneCaptured ? untinted : tinted); }

void MapTileController::CaptureZone() {
    // A second call would cover the tile with the tint again and replay the dissolve.
    if (zoneCaptured) return;
    if (isOpened) image->SetColor(Colors::white);
    Material& material = image->GetMaterial();
    material.SetFloat(dissolveKey, tinted);
    material.TweenFloat(dissolveKey, untinted, dissolveTime).SetEase(Ease::InOutSine);
    zoneCaptured = true;
}

void MapTileController::ForceCapture() {
    zoneCaptured = true;
    // Keeps the current alpha, so a hidden tile stays hidden; the dissolve value follows at the
    // next ShowBossZone.
    image->SetColor(WithAlpha(Colors::white, image->Alpha()));
}

void MapTileController::CatchAllRegion(Color color) {
    Material& material = image->GetMaterial();
    material.SetColor(tintKey, color);
    material.SetFloat(dissolveKey, untinted);
    // The colour spreads over the tile for 2 seconds; then the tint itself turns white while the
    // dissolve stays at 1.2.
    material.TweenFloat(dissolveKey, tinted, regionTintTime).SetEase(Ease::InSine).OnComplete(this, [this, color] {
        image->GetMaterial().TweenColor(tintKey, Colors::white, fadeTime).SetEase(Ease::InSine);
        if (stroke) stroke->TweenColor(color, strokeTintTime);
    });
}

void MapTileController::AttackTileRegion_Stroke(Color color) {
    if (!isOpened) return;
    Material& material = image->GetMaterial();
    // CatchAllRegion leaves the tint white, so the colour read in Init is put back before the
    // pulse shows it.
    material.SetColor(tintKey, tintStartColor);
    if (stroke) {
        stroke->KillTweens();
        stroke->TweenColor(color, strokeTintTime).SetEase(Ease::InOutSine).SetLoops(endless, Loop::Yoyo);
    }
    material.TweenFloat(dissolveKey, attackLow, fadeTime).SetEase(Ease::OutQuint).OnComplete(this, [this] {
        const Tween pulse = image->GetMaterial().TweenFloat(dissolveKey, attackHigh, attackPulseTime);
        pulse.SetEase(Ease::InOutQuad).SetLoops(endless, Loop::Yoyo);
    });
}

// playerPos wins whenever it is set. Otherwise tile Loc_3_28 offers kostilPlayerPos up to and
// including 3 kills, also when no region is current, since that counts as 0; from the fourth kill
// the tile itself is used.
Object& MapTileController::GetParentFoPlayer() const {
    if (playerPos) return *playerPos;
    if (tileKey == scrap::TileKey::Loc_3_28 && kostilPlayerPos && KilledDefenders() <= mostKillsForSecondPoint) {
        return *kostilPlayerPos;
    }
    return GetObject();
}

void MapTileController::PaintPicture() {
    OnFirstShow();
    OnFirstShow.Clear();
}

void MapTileController::PreparePicture() {
    PaintPicture();
    // Painting may replace the sprite, so its texture is read only afterwards.
    image->GetMaterial().SetTexture(textureKey, image->GetSprite().Region().texture);
}

void MapTileController::StopAnimations() {
    StopAllRoutines();
    image->GetMaterial().KillTweens();
    image->KillTweens();
    if (stroke) stroke->KillTweens();
}

void MapTileController::SetStrokeColor(Color color) {
    if (stroke) stroke->SetColor(color);
}

}  // namespace scrap
