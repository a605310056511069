/*
 * Drives the world map through one opening: fits the content to the current location, fades in the
 * backdrop, opens tiles, plays captures that are due, then either shows an attack or moves to the
 * resting view and lets the player drag. FirstInit must run before Open, since it builds the
 * pieces and reads the marks' own sizes, and Open must set the content's scale before anything is
 * measured, because Hide leaves it at zero. Routines carry the timing while tweens do the moving,
 * so StopOpening has to end both. Captures already played are kept in a saved record.
 */
#include "regions/map/MapObjectController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/map/BossMarker.h"
#include "regions/map/MapBuilder.h"
#include "regions/map/RegionTeleporterButton.h"
#include "regions/region/RegionController.h"
#include "regions/region/RegionDataController.h"
#include "world/blockers/BlockerKinds.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"
#include "world/tiles/TilesSaver.h"

namespace scrap {
namespace {

// The time tiles get to appear after UpdateTiles, before a capture may start to move the map.
constexpr float revealTime = 1.5f;
constexpr float popTime = 0.5f;
// Moves the content to its resting place or to an attack. It is longer than `popTime`, so travel
// buttons have finished growing when ShowAttack starts to pulse one.
constexpr float focusTime = 0.8f;
constexpr float captureFocusTime = 0.5f;
// Each zone holds up the opening for 0.5 + 1.5 = 2 seconds, so three new captures take 6.
constexpr float zoneCaptureTime = 1.5f;

// RegionCaptures waits this long while PlayRegionCapture runs beside it, so it must cover that
// routine's steps: 0.5 to focus + 2 to tint + 0.3 of delay + 1 of shaking = 3.8 seconds. Lengthen
// this if one of those grows.
constexpr float regionCaptureTime = 4;
constexpr float regionTintTime = 2;
constexpr float shakeDelay = 0.3f;
constexpr float shakeTime = 1;
constexpr float shakeStrength = 0.005f;
constexpr int shakeVibrato = 20;

// Longer than `focusTime`, so the attack is shown after 0.8 seconds while the last 0.2 of the zoom
// still run.
constexpr float attackZoomTime = 1;

/// What a travel button, a boss marker and the player's pin draw round their place, as the lowest and highest corner
/// in tiles, x to the right and y up the screen: a button's name plate hangs below its face.
constexpr std::pair<Vector2, Vector2> travelButtonReach{{-1.35f, -1.8f}, {1.35f, 0.95f}};
constexpr std::pair<Vector2, Vector2> markerReach{{-1.1f, -1}, {1.1f, 0.7f}};
constexpr std::pair<Vector2, Vector2> playerMarkerReach{{-0.5f, -0.1f}, {0.5f, 1.4f}};

constexpr float attackPulseScale = 1.2f;
constexpr float attackPulseTime = 0.8f;

Ref<RegionController> CurrentRegion() { return Singleton::GetSingleton<RegionDataController>().CurrentRegion(); }

// The mean of the tiles' places within their parent. For an empty list the divisor is held at 1,
// which gives the origin instead of a division by zero.
Vector3 MiddleOf(const std::vector<Ref<MapTileController>>& tiles) {
    Vector3 sum(0);
    for (const auto& tile : tiles) sum += tile->GetObject().LocalPosition();
    return sum / float(std::max(Count(tiles), 1));
}

// Puts a whole zone into its captured state with no camera move or wait, for captures that the
// player need not watch; PlayCapture is the animated way.
void ForceCapture(const BossOutlineData& zone) {
    for (const auto& tile : zone.tiles) tile->ForceCapture();
}

}  // namespace

REGISTER_TYPE(MapObjectController);

void MapObjectController::Describe(Fields<MapObjectController>& fields) {
    FIELDS(capturedZonesUniqueId, mapCenter, regionColor, bgRenderer, bgRendererKey, bgRendererStartColor,
           bgRendererTargetColor, bgRendererTime, content, movingFactor, movingScaleFactorCurva, startContentSizeCurva,
           tileData, playerMarker, bossMarkerScaleCurva, strokeRegionAttackColor, restDepth, marksAtScale);
    INSPECT(movingBounds, openedTiles, allOpenedTiles, neightbourTiles);
}

// May be called early or not at all, since FirstInit calls it too; `builder` marks that the work
// is done, so the pieces are built once.
void MapObjectController::Prepare() {
    if (builder) return;
    builder = content->RequireComponent<MapBuilder>();
    // Assigns just the MapParts base of this object, which holds the tiles, appendices, zones and
    // travel buttons. The fields declared in this class keep their values.
    static_cast<MapParts&>(*this) = builder->Build();
    builder->PaintAhead();
}

// The pieces must exist before the marks' sizes are read and the captured zones are restored,
// hence Prepare comes ahead of both.
void MapObjectController::FirstInit() {
    uIController = Singleton::GetSingleton<UIController>();
    sceneController = Singleton::GetSingleton<SceneController>();
    Prepare();

    if (!tiles.IsEmpty()) playerMarker->SetParent(&tiles.begin()->second->GetObject(), false);
    markerStartScale = playerMarker->LocalScale().x;
    // Kept apart from `markerStartScale`, which SetContentScale overwrites at each opening.
    // Working from the own size stops the factors from piling up.
    ownMarkerScale = markerStartScale;
    content->SetLocalScale(0);

    MapTileData data = tileData;
    for (const auto& [key, tile] : tiles) {
        // One copy of the shared data serves all tiles, with the key changed for each; an appendix
        // gets the same key as its tile.
        data.tileKey = key;
        for (const auto& piece : PiecesOf(key)) piece->Init(data);
    }
    HideBossMarkers();
    InitCapturedZones();

    if (!teleports.IsEmpty()) teleportsStartScale = teleports.begin()->second->GetObject().LocalScale();
    ownTeleportsScale = teleportsStartScale;
    HideTravelButtons();
    HideBackground();
}

// Zones of regions that come before the current one count as captured whatever the record says,
// which relies on the order of the RegionType values. Without a current region just the record is
// used.
void MapObjectController::InitCapturedZones() {
    RestorePlayedZones();
    const Ref<RegionController> current = CurrentRegion();
    if (!current) return;
    for (const auto& [region, zones] : bossOutlines) {
        if (region >= current->RegionType()) continue;
        for (const auto& [defender, zone] : zones) ForceCapture(zone);
    }
}

void MapObjectController::RestorePlayedZones() {
    const Ref<RegionController> current = CurrentRegion();
    const auto record = SaveLoadSystem::Load<CapturedZonesData>(capturedZonesUniqueId);
    for (const auto& [region, defenders] : record.CapturedZonesList) {
        const bool isCurrent = current && current->RegionType() == region;
        for (const RegionDefendersType defender : defenders) {
            // In the current region a recorded capture holds only while its defender is still
            // among the killed. In other regions the record is enough.
            if (isCurrent && !Contains(current->KilledRegionDefence(), defender)) continue;
            if (const BossOutlineData* zone = FindZone(region, defender)) ForceCapture(*zone);
        }
    }
}

// A test and an insertion in one: for a new pair the first call returns false and adds it, the
// second returns true. It changes the record in memory, and saving is left to the caller.
bool MapObjectController::CaptureShowed(RegionType region, RegionDefendersType defender, CapturedZonesData& record) {
    for (CapturedZonesData::CapturedZones& entry : record.CapturedZonesList) {
        if (entry.region == region) return !AddUnique(entry.defenders, defender);
    }
    record.CapturedZonesList.push_back({region, {defender}});
    return false;
}

// Opening and hiding

void MapObjectController::Open() {
    StopOpening();
    HideTravelButtons();
    RestorePlayedZones();
    // Comes before RestPosition, which takes the pin's world position back into the content's
    // space and so needs a scale other than zero.
    SetContentScale(ScaleToFit(ShownTilesOfLocation()));
    // The resting place is worked out from where the pin stands, so the pin moves first. It is
    // shrunk to zero below, to grow in later; the measuring uses `markerStartScale` and is not
    // upset by that.
    PlacePlayerMarker();
    content->SetLocalPosition(RestPosition());
    SetMovingBounds(content->LocalPosition());
    playerMarker->SetLocalScale(0);
    HideBossMarkers();
    StartRoutine(Opening());
}

Routine MapObjectController::Opening() {
    Material& background = bgRenderer->GetMaterial();
    background.SetColor(bgRendererKey, bgRendererStartColor);
    background.TweenColor(bgRendererKey, bgRendererTargetColor, bgRendererTime).SetEase(Ease::InOutSine);
    co_await Seconds(bgRendererTime);
    // Waits for the backdrop, so that tiles open over a finished background. The boss check in
    // ShowZones also relies on the tile lists filled here.
    UpdateTiles();
    co_await Seconds(revealTime);
    // From here the opening goes on in a routine of its own; ShowZones is its last step unless an
    // attack takes that place.
    StartRoutine(RegionCaptures({this, &MapObjectController::ShowZones}));
}

// Also stops TouchControl, which would otherwise go on writing the content's position against the
// next opening's moves.
void MapObjectController::StopOpening() {
    StopAllRoutines();
    content->KillTweens();
    playerMarker->KillTweens();
}

void MapObjectController::Hide() {
    StopOpening();
    HideTravelButtons();
    HideBackground();
    content->SetLocalScale(0);
    for (const auto& [key, tile] : tiles) {
        for (const auto& piece : PiecesOf(key)) piece->HideTile();
    }
}

void MapObjectController::FadeAway(float time) {
    Material& background = bgRenderer->GetMaterial();
    // A fade-in may still be running, and two tweens would then set the same colour.
    background.KillTweens();
    background.TweenColor(bgRendererKey, bgRendererStartColor, time).SetEase(Ease::InOutSine);
}

/// Until an opening fades it in, so that the frame before shows no backdrop of another colour.
void MapObjectController::HideBackground() {
    Material& background = bgRenderer->GetMaterial();
    background.KillTweens();
    background.SetColor(bgRendererKey, bgRendererStartColor);
}

/// Indoors the player is on no tile of the map, and the marker stays where it was.
void MapObjectController::PlacePlayerMarker() {
    const Ref<LocationController> location = sceneController->CurLocationController();
    if (!location) return;
    // The closest tile of the location may have no counterpart on the map; then the pin keeps its
    // earlier parent and place.
    const TileKey nearest = location->GetClosestTile(Singleton::GetSingleton<PlayerController>().Position());
    const Ref<MapTileController> tile = tiles.GetOr(nearest);
    if (!tile) return;
    playerMarker->SetParent(&tile->GetParentFoPlayer(), false);
    // Centres the pin on its new parent but keeps its own z.
    playerMarker->SetLocalPosition({0, 0, playerMarker->LocalPosition().z});
}

void MapObjectController::ShowPlayerMarker() {
    playerMarker->TweenScale(markerStartScale, popTime).SetEase(Ease::OutBack);
}

void MapObjectController::HideBossMarkers() {
    for (const auto& [region, zones] : bossOutlines) {
        for (const auto& [defender, zone] : zones) zone.bossMarker->Hide();
    }
}

// Tiles of this run come first, then saved ones not yet in the list, so no key appears twice.
std::vector<TileKey> MapObjectController::KnownOpenedTiles() const {
    std::vector<TileKey> known;
    for (const TileKey key : sceneController->OpenedTiles()) AddUnique(known, key);
    for (const TileKey key : Singleton::GetSingleton<TilesSaver>().GetOpenedTiles()) AddUnique(known, key);
    return known;
}

// A key can come up more than once, when several blockers open the same tile; ShownTileKeys merges
// them. Keys outside the current location add nothing, and with no location the list is empty.
std::vector<TileKey> MapObjectController::NextTiles(const std::vector<TileKey>& opened) const {
    std::vector<TileKey> next;
    const Ref<LocationController> location = sceneController->CurLocationController();
    if (!location) return next;
    for (const TileKey key : opened) {
        const Ref<TileController> tile = location->AllLocationTiles().GetOr(key);
        if (!tile) continue;
        for (const auto& blocker : tile->GetObject().GetComponentsInChildren<EmptyBlocker>(Search::ActiveOnly)) {
            next.push_back(blocker->OpenLocationKey());
        }
    }
    return next;
}

std::vector<TileKey> MapObjectController::ShownTileKeys() const {
    std::vector<TileKey> shown = KnownOpenedTiles();
    for (const TileKey key : NextTiles(shown)) AddUnique(shown, key);
    return shown;
}

// Saves the merged list first, so that tiles opened in this run join the earlier ones in the save.
void MapObjectController::UpdateTiles() {
    allOpenedTiles = KnownOpenedTiles();
    Singleton::GetSingleton<TilesSaver>().SaveTiles(allOpenedTiles);

    for (const TileKey key : allOpenedTiles) {
        // `openedTiles` remembers what this object has already opened and outlives Hide. OpenTile
        // thus runs once per tile, while OpenVizualTile below runs at each opening, after HideTile
        // has hidden the pieces.
        if (!AddUnique(openedTiles, key)) continue;
        for (const auto& piece : PiecesOf(key)) piece->OpenTile();
    }
    for (const TileKey key : openedTiles) {
        for (const auto& piece : PiecesOf(key)) piece->OpenVizualTile();
    }
    FlickNextTiles();
}

void MapObjectController::FlickNextTiles() {
    // Rebuilt from `allOpenedTiles`, so that list must be fresh. Keys without a piece on the map
    // are left out, and IsBossInReach reads the result.
    neightbourTiles.clear();
    for (const TileKey key : NextTiles(allOpenedTiles)) {
        for (const auto& piece : PiecesOf(key)) {
            piece->Flick();
            neightbourTiles.push_back(key);
        }
    }
}

void MapObjectController::ShowZones() {
    ShowPlayerMarker();
    if (const Ref<RegionController> region = CurrentRegion()) {
        for (const auto& [defender, zone] : bossOutlines.GetOr(region->RegionType())) {
            if (IsBossInReach(zone)) zone.bossMarker->Show();
        }
    }
    // Captures may have moved the content and changed which boss markers are in reach, so the
    // range is measured anew before the map moves back.
    SetMovingBounds(RestPosition());
    // Dragging starts when the move ends, since both write the content's position. The interface
    // below is called for at once and does not wait for it.
    content->TweenLocalPosition(RestPosition(), focusTime).SetEase(Ease::InOutQuart).OnComplete(this, [this] {
        touchControlRoutine = StartRoutine(TouchControl());
    });
    uIController->ShowMapUI();
}

bool MapObjectController::IsBossInReach(const BossOutlineData& zone) const {
    // A boss on an appendix is in reach while its zone is not captured, whether or not the tile is
    // opened. This needs the zone to have at least one tile.
    if (appendixTiles.Contains(zone.bossTile) && !zone.tiles.front()->ZoneCaptured()) return true;
    const bool isSeen = Contains(openedTiles, zone.bossTile) || Contains(neightbourTiles, zone.bossTile);
    // Otherwise the boss's tile must be opened or next to be opened, and must be a key of `tiles`.
    return isSeen && !tiles.At(zone.bossTile)->ZoneCaptured();
}

// Captures

Routine MapObjectController::RegionCaptures(Action callback) {
    if (const Ref<RegionController> region = CurrentRegion()) {
        const RegionType type = region->RegionType();
        const std::vector<RegionDefendersType> killed = region->KilledRegionDefence();
        // The record is changed in this local copy and saved after the last capture. If the
        // opening is stopped before that, the new captures are not recorded and play again next
        // time.
        auto record = SaveLoadSystem::Load<CapturedZonesData>(capturedZonesUniqueId);
        for (const RegionDefendersType defender : killed) {
            const BossOutlineData* zone = FindZone(type, defender);
            // The zone is tested first, so a defender with no zone on the map is skipped without
            // being put on record.
            if (!zone || CaptureShowed(type, defender, record)) continue;
            co_await PlayCapture(zone);
        }
        SaveLoadSystem::Save(capturedZonesUniqueId, record);

        // `region` is tested again because frames have passed during the awaits above, in which it
        // could have gone.
        if (region && region->IsPlayerRegion && !region->IsCatchedOnMap()) {
            CatchRegion();
            // Marked before the wait, so a map closed during the animation does not play it a
            // second time.
            region->CatchOnMap();
            co_await Seconds(regionCaptureTime);
        }
    }
    ShowTravelButtons();
    // An attack replaces the callback: ShowZones does not run, so dragging does not start and no
    // boss markers are shown. ShowPlayerMarker is called here since ShowZones would have done it,
    // and ShowAttack brings up the interface.
    if (Singleton::GetSingleton<RegionAttackController>().IsAttacking()) {
        AttackRegion();
        ShowPlayerMarker();
    } else {
        callback();
    }
}

Routine MapObjectController::PlayCapture(const BossOutlineData* zone) {
    zone->bossMarker->PrepareToCapture();
    // The zone centre's place, taken into the space of the content's parent, becomes the content's
    // own position; z stays as it is.
    const Vector3 place = content->Parent()->InverseTransformPoint(zone->zoneCenter->Position());
    content->TweenLocalPosition(WithZ(place, content->LocalPosition().z), captureFocusTime).SetEase(Ease::InOutQuart);
    co_await Seconds(captureFocusTime);
    zone->bossMarker->Capture(bossMarkerScaleCurva);
    for (const auto& tile : zone->tiles) tile->CaptureZone();
    co_await Seconds(zoneCaptureTime);
}

void MapObjectController::CatchRegion() { StartRoutine(PlayRegionCapture()); }

Routine MapObjectController::PlayRegionCapture() {
    // With no opened tile here the list is empty, and the map simply centres on the content's
    // origin.
    const TileList caught = OpenedTilesOfLocation();
    const Vector3 place = FocusOn(MiddleOf(caught), content->LocalScale().x);
    content->TweenLocalPosition(place, captureFocusTime).SetEase(Ease::InOutSine);
    co_await Seconds(captureFocusTime);
    for (const auto& tile : caught) tile->CatchAllRegion(regionColor);
    co_await Seconds(regionTintTime);
    uIController->InvokeOnCatchMapRegion();
    co_await Seconds(shakeDelay);
    // Shakes the map object and not the content, whose own position stays as the focusing left it.
    GetObject().ShakePosition(shakeTime, Vector3(shakeStrength), shakeVibrato);
}

// Travel and attacks

std::vector<Ref<RegionTeleporterButton>> MapObjectController::ShownTravelButtons() const {
    std::vector<Ref<RegionTeleporterButton>> shown;
    const LocationKey farthest = sceneController->GetMaximumLocation();
    // No buttons until the player has got past this location; after that, those of earlier
    // locations appear too. Both tests rely on the order of the LocationKey values.
    if (farthest <= LocationKey::Loc_3_Suburbs) return shown;
    for (const auto& [location, button] : teleports) {
        if (location <= farthest) shown.push_back(button);
    }
    return shown;
}

void MapObjectController::ShowTravelButtons() {
    for (const auto& button : ShownTravelButtons()) {
        // An endless pulse from ShowAttack or an unfinished growth would work against the new
        // tween.
        button->GetObject().KillTweens();
        button->GetObject().SetLocalScale(0);
        button->GetObject().TweenScale(teleportsStartScale, popTime).SetEase(Ease::InQuart);
    }
}

// StopOpening does not touch the buttons' tweens, so this is where the endless pulse and its
// effect end.
void MapObjectController::HideTravelButtons() {
    for (const auto& [location, button] : teleports) {
        button->GetObject().KillTweens();
        button->GetObject().SetLocalScale(0);
        button->StopEffect();
    }
}

void MapObjectController::AttackRegion() {
    const auto& record = Singleton::GetSingleton<RegionAttackController>().CurrentAttackRegion();
    TileList attacked;
    for (const auto& [defender, zone] : bossOutlines.GetOr(record.type)) {
        // An appendix stands for the tile it belongs to.
        for (const auto& tile : zone.tiles) {
            // Looks tiles up by key, so an appendix and its tile add up to one entry.
            if (const auto mapTile = tiles.GetOr(tile->TileKey())) AddUnique(attacked, mapTile);
        }
    }
    const float scale = ScaleToFit(attacked);
    // Changes the content's scale alone. The marks keep the factor from the last SetContentScale,
    // so they grow or shrink with the map here.
    content->TweenScale(scale, attackZoomTime).SetEase(Ease::InOutQuart);
    // Aimed with the scale the zoom will end on, since the content still has the old one at this
    // moment.
    const Tween move = content->TweenLocalPosition(FocusOn(MiddleOf(attacked), scale), focusTime);
    move.SetEase(Ease::InOutQuart);
    // The list and the location are copied into the callback, which runs after this method has
    // returned.
    move.OnComplete(this, [this, attacked, location = record.location] { ShowAttack(attacked, location); });
}

void MapObjectController::ShowAttack(const TileList& attacked, LocationKey location) {
    for (const auto& tile : attacked) tile->AttackTileRegion_Stroke(strokeRegionAttackColor);
    uIController->InvokeOnMapRegionAttack(IsPlayerNearerTheTop());
    if (const Ref<RegionTeleporterButton> button = teleports.GetOr(location)) {
        // It has not grown in for a player who has been no further than the first region.
        button->GetObject().SetLocalScale(teleportsStartScale);
        const Tween pulse = button->GetObject().TweenScale(teleportsStartScale * attackPulseScale, attackPulseTime);
        pulse.SetEase(Ease::OutExpo).SetLoops(endless, Loop::Yoyo);
        // One full beat, out and back, takes two loops of 0.8 seconds, so the effect is given 1.6.
        button->StartEffect(2 * attackPulseTime);
    }
    uIController->ShowMapUI();
}

/// By the pin and the button of the location he is in, as far as they are in view.
bool MapObjectController::IsPlayerNearerTheTop() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    std::vector<Vector3> marks{playerMarker->Position()};
    if (const Ref<RegionTeleporterButton> own = teleports.GetOr(sceneController->curLocationKey)) {
        // A button at scale zero is hidden and must not sway the result.
        if (own->GetObject().LocalScale().x > 0) marks.push_back(own->GetObject().Position());
    }
    // Finds the smallest gap to each edge over all marks. With the pin at height 0.7 and the
    // button at 0.9, the gaps are 0.1 to the top and 0.7 to the bottom, so the answer is true. A
    // mark off the screen counts as lying on its edge, and a tie gives false.
    float fromTop = 1, fromBottom = 1;
    for (const Vector3& mark : marks) {
        const float height = std::clamp(camera->WorldToViewportPoint(mark).y, 0.0f, 1.0f);
        fromTop = std::min(fromTop, 1 - height);
        fromBottom = std::min(fromBottom, height);
    }
    return fromTop < fromBottom;
}

// Dragging

void MapObjectController::Update() {
    // A new touch may land far from the last pointer position. Without this reset TouchControl
    // would take that distance for a drag, and the map would jump.
    if (Input::WasPointerPressed()) previousInput = Input::PointerPosition();
}

// Runs until StopOpening ends it. The position is noted before each frame's wait, also while there
// is no touch or more than one, so that movement made meanwhile is not added up.
Routine MapObjectController::TouchControl() {
    while (true) {
        previousInput = Input::PointerPosition();
        co_await NextFrame();
        if (Input::TouchCount() != 1) continue;
        // Dividing by the canvas scale turns pixels into interface units, so a drag feels the same
        // at different resolutions; `factor` turns those into the map's units.
        const Vector2 dragged = (Input::PointerPosition() - previousInput) / Canvas::ScreenScale();
        const float factor = movingFactor * movingScaleFactorCurva.Evaluate(GetObject().LocalPosition().z);
        const Vector3 moved = content->LocalPosition() + Vector3(dragged * factor, 0);
        // The bounds hold least x, greatest x, least y, greatest y, so their z and w limit y here.
        content->SetLocalPosition({std::clamp(moved.x, movingBounds.x, movingBounds.y),
                                   std::clamp(moved.y, movingBounds.z, movingBounds.w), moved.z});
    }
}

// Looking things up

MapObjectController::TileList MapObjectController::PiecesOf(TileKey key) const {
    // A missing tile or appendix comes back as a null reference, which is then removed; the result
    // has none, one or two pieces.
    TileList pieces{tiles.GetOr(key), appendixTiles.GetOr(key).appendixTile};
    RemoveDead(pieces);
    return pieces;
}

MapObjectController::TileList MapObjectController::OpenedTilesOfLocation() const {
    const Ref<LocationController> location = sceneController->CurLocationController();
    TileList opened;
    for (const TileKey key : sceneController->OpenedTiles()) {
        const bool isHere = location && location->AllLocationTiles().Contains(key);
        if (isHere && tiles.Contains(key)) AddUnique(opened, tiles.At(key));
    }
    return opened;
}

MapObjectController::TileList MapObjectController::ShownTilesOfLocation() const {
    const Ref<LocationController> location = sceneController->CurLocationController();
    TileList shown;
    if (!location) return shown;
    for (const TileKey key : ShownTileKeys()) {
        if (location->AllLocationTiles().Contains(key) && tiles.Contains(key)) AddUnique(shown, tiles.At(key));
    }
    return shown;
}

// Returns a pointer into `bossOutlines`, or null where the region or the defender has no zone.
// PlayCapture holds it across waits, so the zones must not be rebuilt while captures play.
const BossOutlineData* MapObjectController::FindZone(RegionType region, RegionDefendersType defender) const {
    const Zones* zones = bossOutlines.Find(region);
    return zones ? zones->Find(defender) : nullptr;
}

float MapObjectController::ScaleToFit(const TileList& shown) const {
    // Measured at scale 1, so view divided by size is the scale itself. A view of 0.6 by 0.4 over
    // 12 by 10 tiles gives 0.05 and 0.04; with a closest scale of 0.06 the result is 0.04. Marks
    // are left out because their size depends on the scale being sought.
    const Bounds area = AreaOf(shown, 1, false);
    const float closest = startContentSizeCurva.Evaluate(0);
    if (area.IsEmpty()) return closest;
    const Vector2 view = ViewHalfSize();
    return std::min({closest, 2 * view.x / area.Size().x, 2 * view.y / area.Size().y});
}

void MapObjectController::SetContentScale(float scale) {
    content->SetLocalScale(scale);
    builder->ScaleZoneCenters(scale);
    // Marks keep one size on the screen, however close the map comes.
    const float factor = scale > 0 ? marksAtScale / scale : 1;
    markerStartScale = ownMarkerScale * factor;
    teleportsStartScale = ownTeleportsScale * factor;
    for (const auto& [region, zones] : bossOutlines) {
        for (const auto& [defender, zone] : zones) zone.bossMarker->GetObject().SetLocalScale(factor);
    }
}

Vector2 MapObjectController::ViewHalfSize() const {
    const Camera* camera = Camera::Main();
    const Vector2 screen(Screen::Size());
    // Half the field of view spans half the height. At 45 degrees and a depth of 0.7 that is 0.7 *
    // tan(22.5°), about 0.29; a screen half as wide as it is high then gives a half width of about
    // 0.145.
    const float halfHeight = restDepth * std::tan(glm::radians(camera ? camera->fieldOfView : 45) / 2);
    return {halfHeight * screen.x / screen.y, halfHeight};
}

/// Tiles take their cell; a mark takes what it draws round its place, as large as it stands at rest.
Bounds MapObjectController::AreaOf(const TileList& shown, float scale, bool withMarks) const {
    Bounds area;
    const Quaternion turn = content->LocalRotation();
    // Just the place turns with the content; the reach is laid along the map object's own axes.
    // The low and high corners are enough to grow the bounds.
    const auto add = [&](Vector3 point, Vector2 low, Vector2 high) {
        const Vector3 at = turn * (point * scale);
        area.Add(at + Vector3(low * scale, 0));
        area.Add(at + Vector3(high * scale, 0));
    };
    for (const auto& tile : shown) {
        add(tile->GetObject().LocalPosition(), Vector2(-0.5f), Vector2(0.5f));
        // A picture, once painted, may reach beyond its cell: rocks and piers into the water beside.
        const SpriteRenderer& image = tile->Image();
        // Until a tile is painted its cell alone counts, so the same tiles may measure larger
        // later on.
        if (!image.GetSprite()) continue;
        const Object& object = tile->GetObject();
        // The four corners relative to the pivot: with a pivot of 0.5 and a size of 2 by 1 they
        // run from (-1, -0.5) to (1, 0.5). All four are added, since after the tile's rotation any
        // of them may lie outermost.
        for (const Vector2& corner : {Vector2(0), Vector2(1, 0), Vector2(0, 1), Vector2(1)}) {
            const Vector2 local = (corner - image.pivot) * image.size;
            add(object.LocalPosition() + object.LocalRotation() * Vector3(local, 0), Vector2(0), Vector2(0));
        }
    }
    if (!withMarks) return area;
    for (const auto& button : ShownTravelButtons()) {
        // Takes the size the buttons grow to, as they may stand at scale zero while this is
        // measured.
        const float size = teleportsStartScale.x;
        add(button->GetObject().LocalPosition(), travelButtonReach.first * size, travelButtonReach.second * size);
    }
    if (const Ref<RegionController> region = CurrentRegion()) {
        for (const auto& [defender, zone] : bossOutlines.GetOr(region->RegionType())) {
            if (!IsBossInReach(zone)) continue;
            const float size = zone.bossMarker->GetObject().LocalScale().x;
            add(zone.bossMarker->GetObject().LocalPosition(), markerReach.first * size, markerReach.second * size);
        }
    }
    // The pin hangs under a tile, so its place is taken into the content's space through its world
    // position. It is added whenever marks are asked for, so such an area is not empty.
    add(content->InverseTransformPoint(playerMarker->Position()), playerMarkerReach.first * markerStartScale,
        playerMarkerReach.second * markerStartScale);
    return area;
}

/// Along each axis: where what is shown is larger than the view, from showing its one edge to showing the other;
/// where it is smaller, in the middle.
static Vector4 PositionsShowing(const Bounds& area, Vector2 view) {
    Vector4 range;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = area.min[axis];
        const float high = area.max[axis];
        const bool isLarger = high - low > 2 * view[axis];
        // With a half view of 0.3 and an area from -1 to 0.5, the content may go from 0.3 - 0.5 =
        // -0.2 to -0.3 + 1 = 0.7. An area from -0.1 to 0.3 fits, and both ends become -0.1. The
        // low end thus does not exceed the high one, as std::clamp requires.
        range[2 * axis] = isLarger ? view[axis] - high : -(low + high) / 2;
        range[2 * axis + 1] = isLarger ? -view[axis] - low : -(low + high) / 2;
    }
    return range;
}

static Vector3 Clamped(Vector3 position, const Vector4& range) {
    return {std::clamp(position.x, range.x, range.y), std::clamp(position.y, range.z, range.w), position.z};
}

/// The player's place, moved as little as brings as much of the location onto the screen as it can hold, and then
/// as little as leaves no void where the rest of the map could be.
Vector3 MapObjectController::RestPosition() const {
    const Bounds location = AreaOf(ShownTilesOfLocation(), content->LocalScale().x, false);
    Vector3 rest = FocusOnPlayer();
    if (!location.IsEmpty()) rest = Clamped(rest, PositionsShowing(location, ViewHalfSize()));
    // Comes last so that the result lies within the drag range, even where that shows less of the
    // location.
    return Clamped(rest, DragRange());
}

/// Every tile, travel button and marker that the map shows can be dragged fully into view, and no further.
Vector4 MapObjectController::DragRange() const {
    TileList shown;
    // Unlike the location's area in RestPosition, this takes in appendices and known tiles of
    // other locations.
    for (const TileKey key : ShownTileKeys()) {
        for (const auto& piece : PiecesOf(key)) AddUnique(shown, piece);
    }
    for (const auto& tile : OpenedTilesOfLocation()) AddUnique(shown, tile);
    return PositionsShowing(AreaOf(shown, content->LocalScale().x, true), ViewHalfSize());
}

void MapObjectController::SetMovingBounds(Vector3 opening) {
    const Vector4 own = DragRange();
    // Widened to include the opening position, or the first drag step would snap the map back into
    // range. An opening already inside leaves the range as it is.
    movingBounds = {std::min(own.x, opening.x), std::max(own.y, opening.x), std::min(own.z, opening.y),
                    std::max(own.w, opening.y)};
}

Vector3 MapObjectController::FocusOn(Vector3 point, float scale) const {
    // Solves centre = position + turn * point * scale for the position. Unturned, with the centre
    // at 0 and a scale of 0.05, a point at x = 2 puts the content at x = -0.1. The point's y is
    // set to zero first and has no part in the result.
    return mapCenter->LocalPosition() - content->LocalRotation() * WithY(point, 0) * scale;
}

Vector3 MapObjectController::FocusOnPlayer() const {
    // Needs a content scale other than zero, as the pin's world position is taken back through it.
    return FocusOn(content->InverseTransformPoint(playerMarker->Position()), content->LocalScale().x);
}

}  // namespace scrap
