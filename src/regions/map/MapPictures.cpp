/*
 * Builds map pictures by gathering models into one mesh, placed relative to the tile's centre, and
 * painting that mesh flat into a sprite. Both painters end in Show, which also sizes and anchors
 * the sprite in tile units.
 */
#include "regions/map/MapPictures.h"

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/sprite/ModelPainter.h"
#include "world/layout/TilePlan.h"

namespace scrap {
namespace {

constexpr float sceneryPixelsPerMetre = 10;
constexpr float plainPixelsPerMetre = 5;

void Show(SpriteRenderer& image, const Mesh& mesh, float pixelsPerMetre) {
    // Without geometry the image keeps the sprite, size and pivot it had.
    if (mesh.vertices.empty()) return;
    PlanPicture plan = PaintPlan(mesh, pixelsPerMetre);
    image.SetSprite(Sprite("map:" + image.GetObject().Name(), std::move(plan.bitmap)));
    image.size = plan.size / tileSize;
    // The corner is measured from the tile's centre: a plan 20 wide with its corner at -5 gets the
    // pivot 0.25.
    image.pivot = -plan.corner / plan.size;
}

}  // namespace

void PaintTilePicture(SpriteRenderer& image, const LocationLayout& layout, const TileLayout& tile,
                      const std::function<bool(Vector2Int)>& isFree) {
    TilePlan plan(layout, tile);
    PlaceThings(plan);
    PlaceScenery(plan);

    Mesh mesh;
    for (const SceneryPiece& piece : plan.scenery) {
        // Positions count from the tile's centre, but the lookup needs world cells; isFree is
        // asked only where the layout has no tile.
        const Vector2Int cell = CellAt(tile.Center() + piece.position);
        if (layout.TileAt(cell) || isFree(cell)) mesh.Append(*Model(piece.model).GetMesh(), piece.Pose());
    }
    Show(image, mesh, sceneryPixelsPerMetre);
}

void PaintCellsPicture(SpriteRenderer& image, const std::string& model, const std::vector<Vector2Int>& cells) {
    Mesh mesh;
    for (const Vector2Int& cell : cells) {
        mesh.Append(*Model(model).GetMesh(), Compose(CenterOfCell(cell), noRotation, Vector3(1)));
    }
    Show(image, mesh, plainPixelsPerMetre);
}

}  // namespace scrap
