#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "player/character/PlayerController.h"
#include "playtest/Staging.h"
#include "support/GameTest.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

/// Every tile open, the suburbs captured and China town reached, as a player has it late in the game.
class MapTravel : public GameTest {
protected:
    void StartLate() {
        // No attack comes to be lost on the way.
        RunScript(R"(put attack_region_time {"DateTimeTicks": 650000000000000000}
put DataMigratedRegionDataController 1
put RegionData {"regionDataList":[{"location":2,"uniqueId":"Region_Suburbs","isPlayerRegion":true,"isPlayerCathRegionOnce":true,"isCatchedOnMap":true,"killedRegionDefenceBosses":[0,1,2]}]}
put PlayerXP {"playerXP": 400}
restart 0
open all
load Loc_2_Dump
open all
load Loc_3_Suburbs
open all
load Loc_4_Beach
open all
load Loc_5_ChinaTown
open all)");
    }

    void OpenMap() {
        Tap("MapButton");
        ASSERT_TRUE(PlayUntil([] { return Find<CanvasGroup>("Interface/Map").Alpha() == 1; }, 20));
        Play(2);
    }

    /// What a travel button draws, face and ring, where every part of it shows in full; empty while any part is cut
    /// or faded by the screen's edge.
    static std::optional<Area> WholeOnScreen(Object& button) {
        const Camera& camera = *Camera::Main();
        const Area screen{Vector2(0), Vector2(Screen::Size())};
        Area drawn{Vector2(infinity), Vector2(-infinity)};
        for (const DrawnPiece& piece : button.GetComponentInChildren<Canvas>()->DrawnPieces(&camera)) {
            if (piece.alpha < 0.98f) return {};
            drawn.min = glm::min(drawn.min, piece.area.min);
            drawn.max = glm::max(drawn.max, piece.area.max);
        }
        const Bounds ring = button.GetComponentInChildren<SpriteRenderer>()->WorldBounds();
        for (const Vector3& corner : {ring.min, ring.max}) {
            const Vector2 point(camera.WorldToScreenPoint(corner));
            drawn.min = glm::min(drawn.min, point);
            drawn.max = glm::max(drawn.max, point);
        }
        if (drawn.min.x > drawn.max.x || !screen.Contains(drawn.min) || !screen.Contains(drawn.max)) return {};
        return drawn;
    }

    /// Drags the map, as a player would, towards the button until it shows whole.
    std::optional<Area> DragIntoView(Object& button) {
        const Vector2 middle = Vector2(Screen::Size()) / 2.0f;
        for (int tries = 0; tries < 24; ++tries) {
            if (const auto area = WholeOnScreen(button)) return area;
            const Vector2 towards = middle - Vector2(Camera::Main()->WorldToScreenPoint(button.Position()));
            const Vector2 step = glm::clamp(towards, -middle * 0.8f, middle * 0.8f);
            Drag(middle - step / 2.0f, middle + step / 2.0f, 0.3f);
            Play(0.5f);
        }
        const Vector2 at(Camera::Main()->WorldToScreenPoint(button.Position()));
        ADD_FAILURE() << button.Name() << " stays at " << at.x << ", " << at.y << " px, the map at "
                      << Get("WorldMap/Content", "Object.localPosition").Dump() << " within "
                      << Get("WorldMap", "MapObjectController.movingBounds").Dump();
        return WholeOnScreen(button);
    }
};

TEST_F(MapTravel, EveryTravelButtonCanBeDraggedIntoViewAndTravels) {
    StartLate();
    const std::vector<LocationKey> places{LocationKey::Loc_3_Suburbs, LocationKey::Loc_4_Beach,
                                          LocationKey::Loc_5_ChinaTown};
    for (const Vector2Int& size :
         {Vector2Int(540, 960), Vector2Int(360, 640), Vector2Int(1080, 1920), Vector2Int(1280, 720)}) {
        SetScreenSize(size);
        Staging::Load(*this, LocationKey::Loc_3_Suburbs);
        for (const LocationKey from : places) {
            for (const LocationKey to : places) {
                if (to == from) continue;
                SCOPED_TRACE(fmt::format("{}x{} from {} to {}", size.x, size.y, NameOf(from), NameOf(to)));
                // From the first tile: where a load puts the player may be a trigger into the next location.
                RunScript(fmt::format("load {}\nteleport {}_1/Spawn\nwait 1", NameOf(from), NameOf(from).substr(0, 5)));
                OpenMap();
                Object& button = FindObject("Travel_" + NameOf(to));
                const std::optional<Area> shown = DragIntoView(button);
                EXPECT_TRUE(shown);
                if (!shown) continue;
                Tap(button);
                EXPECT_TRUE(PlayUntil(
                    [to] {
                        return Find<SceneController>().curLocationKey == to && !Find<SceneController>().IsLoading() &&
                               Staging::Player().HasControl();
                    },
                    30))
                    << NameOf(Find<SceneController>().curLocationKey) << " control " << Staging::Player().HasControl()
                    << " loading " << Find<SceneController>().IsLoading();
                // And stays there: the place it lands on leads nowhere by itself.
                Play(4);
                EXPECT_EQ(Find<SceneController>().curLocationKey, to)
                    << WriteValue(Staging::Player().Position(), WriteMode::Inspect).Dump();
            }
        }
    }
}

}  // namespace
}  // namespace scrap
