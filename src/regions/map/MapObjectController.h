#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "regions/map/CapturedZonesData.h"
#include "regions/map/MapParts.h"
#include "regions/map/MapTileController.h"

namespace scrap {

class MapBuilder;
class RegionController;
class RegionTeleporterButton;
class Renderer;
class SceneController;
class UIController;

/// The world map, which hangs in front of the camera. It reveals the opened tiles, plays each capture once, shows an
/// attack and lets the player drag it. Where no region is loaded it leaves out all that concerns one.
class MapObjectController : public Component, private MapParts {
public:
    static void Describe(Fields<MapObjectController>& fields);

    /// Makes the map's pieces and starts painting them, long before the first opening needs them.
    void Prepare();
    void FirstInit();
    void Open();
    /// Drops what is left of an opening, and ends dragging.
    void StopOpening();
    void Hide();
    /// Lets the world show through as the map goes.
    void FadeAway(float time);

    void UpdateTiles();
    void InitCapturedZones();
    /// Runs `callback` at its end, unless there is an attack to show.
    Routine RegionCaptures(Action callback);
    void CatchRegion();
    void AttackRegion();
    void ShowPlayerMarker();
    Routine TouchControl();

    /// Whether the record has this capture; if not, it is added.
    static bool CaptureShowed(RegionType region, RegionDefendersType defender, CapturedZonesData& record);

private:
    using TileList = std::vector<Ref<MapTileController>>;

    void Update() override;

    Routine Opening();
    bool IsPlayerNearerTheTop() const;
    void PlacePlayerMarker();
    void FlickNextTiles();
    void HideBossMarkers();
    void RestorePlayedZones();
    Routine PlayCapture(const BossOutlineData* zone);
    Routine PlayRegionCapture();
    void HideBackground();
    void ShowTravelButtons();
    void HideTravelButtons();
    void ShowZones();
    bool IsBossInReach(const BossOutlineData& zone) const;
    void ShowAttack(const TileList& attacked, LocationKey location);

    /// The tile and the appendix of a key, as far as there are any.
    TileList PiecesOf(TileKey key) const;
    TileList OpenedTilesOfLocation() const;
    /// Its opened tiles, known from any run, and those that can be opened next.
    TileList ShownTilesOfLocation() const;
    const BossOutlineData* FindZone(RegionType region, RegionDefendersType defender) const;

    /// Opened in this run or saved from before.
    std::vector<TileKey> KnownOpenedTiles() const;
    /// Those that the blockers on the current location's opened tiles open.
    std::vector<TileKey> NextTiles(const std::vector<TileKey>& opened) const;
    std::vector<TileKey> ShownTileKeys() const;
    std::vector<Ref<RegionTeleporterButton>> ShownTravelButtons() const;

    /// As close as shows all of them at rest, and no closer than the curve allows.
    float ScaleToFit(const TileList& shown) const;
    void SetContentScale(float scale);
    /// Half the view's width and height at the depth where the map rests.
    Vector2 ViewHalfSize() const;
    /// What is drawn in the plane of the map object, with the content at `scale` and at its origin.
    Bounds AreaOf(const TileList& shown, float scale, bool withMarks) const;
    Vector3 RestPosition() const;
    /// The content's least and greatest x, then y, that show what the map shows.
    Vector4 DragRange() const;
    /// Keeps the drag within what the map shows and the view that it opens on.
    void SetMovingBounds(Vector3 opening);
    /// Where the content must stand, at a scale, for a point of it to lie on `mapCenter`. Both are local.
    Vector3 FocusOn(Vector3 point, float scale) const;
    Vector3 FocusOnPlayer() const;

    std::string capturedZonesUniqueId;
    Ref<Object> mapCenter;
    Color regionColor;
    Ref<Renderer> bgRenderer;
    std::string bgRendererKey = "_Color";
    Color bgRendererStartColor;
    Color bgRendererTargetColor;
    float bgRendererTime = 0.5f;
    Ref<Object> content;
    /// Metres to a unit of the interface, times the curve's value at the map's depth.
    float movingFactor = 0;
    Curve movingScaleFactorCurva;
    /// The content's scale by the width of what it is to show, in tiles; its first key is the closest it comes.
    Curve startContentSizeCurva;
    /// How far in front of the camera the map rests.
    float restDepth = 0.7f;
    MapTileData tileData;
    Ref<Object> playerMarker;
    Curve bossMarkerScaleCurva;
    Color strokeRegionAttackColor;

    /// The content's least and greatest x, then y, while it is dragged.
    Vector4 movingBounds{0};
    std::vector<TileKey> openedTiles;
    std::vector<TileKey> allOpenedTiles;
    std::vector<TileKey> neightbourTiles;
    RoutineHandle touchControlRoutine;
    Vector2 previousInput{0};
    float markerStartScale = 1;
    Vector3 teleportsStartScale{1};
    /// As the prefabs have them.
    float ownMarkerScale = 1;
    Vector3 ownTeleportsScale{1};
    /// The content's scale at which the marks (pin, boss markers, travel buttons) have their own size.
    float marksAtScale = 0.03f;
    Ref<MapBuilder> builder;
    Ref<UIController> uIController;
    Ref<SceneController> sceneController;
};

}  // namespace scrap
