#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "world/TileKey.h"

namespace scrap {

class SpriteRenderer;

/// What every tile of the map is set up with.
struct MapTileData {
    static void Describe(Fields<MapTileData>& fields);

    Color bossZoneColor;
    Color strokeColor;
    TileKey tileKey{};
};

/// One tile of the world map. The material's tint lies over it while a boss holds its zone.
class MapTileController : public Component {
public:
    static void Describe(Fields<MapTileController>& fields);

    void Init(const MapTileData& data);
    void OpenTile();
    /// Fades an opened tile in, and then its outline.
    void OpenVizualTile();
    /// Pulses a tile that can be opened next.
    void Flick();
    void HideTile();

    void ShowBossZone();
    void CaptureZone();
    /// Without the animation.
    void ForceCapture();
    void CatchAllRegion(Color color);
    void AttackTileRegion_Stroke(Color color);

    Object& GetParentFoPlayer() const;

    SpriteRenderer& Image() const { return *image; }
    bool IsOpened() const { return isOpened; }
    bool ZoneCaptured() const { return zoneCaptured; }
    scrap::TileKey TileKey() const { return tileKey; }

    /// Raised once, when its picture is first needed or painted ahead.
    Event<> OnFirstShow;
    /// Paints its picture now, if that has not been done, so that showing it later costs nothing.
    void PaintPicture();

    /// Its outline.
    Ref<SpriteRenderer> stroke;

private:
    Routine ShowStroke();
    void PreparePicture();
    void StopAnimations();
    void SetStrokeColor(Color color);

    Ref<Object> playerPos;
    Ref<Object> kostilPlayerPos;
    std::string dissolveKey = "_DissolveAmount";
    std::string tintKey = "_Tint";
    std::string textureKey = "_MainTex";
    float dissolveTime = 1.5f;
    int renderQueueFlick = 5998;

    int renderQueueStart = 0;
    Ref<SpriteRenderer> image;
    bool isOpened = false;
    bool zoneCaptured = false;
    Color strokeColor;
    scrap::TileKey tileKey{};
    Color tintStartColor;
};

}  // namespace scrap
