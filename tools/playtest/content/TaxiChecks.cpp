#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/Driver.h"
#include "playtest/content/ContentCheck.h"
#include "transport/taxi/TaxiDestanationPointBase.h"
#include "world/layout/Grid.h"
#include "world/layout/LocationLayout.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"

namespace scrap {
namespace {

/// How far beyond its edge a tile's own backdrop reaches: what stands there shows with the tile.
constexpr float strip = 5;
/// A road may reach this far into a neighbour's strip, where its tunnel still looks to stand on its own bank.
constexpr float tolerance = 1;

/// The tiles that are surely open whenever `tile` is: those open from the start, and those that every way of
/// opening it goes through.
std::vector<TileKey> OpenBefore(const LocationLayout& layout, const TileLayout& tile) {
    std::vector<TileKey> open;
    for (const TileLayout& other : layout.tiles) {
        if (other.openInStart || other.with == tile.key) open.push_back(other.key);
    }
    if (tile.openInStart) return open;
    std::vector<TileKey> common;
    if (tile.with) {
        common = OpenBefore(layout, *layout.Find(*tile.with));
        common.push_back(*tile.with);
    } else {
        for (size_t i = 0; i < tile.from.size(); ++i) {
            std::vector<TileKey> way = OpenBefore(layout, *layout.Find(tile.from[i]));
            way.push_back(tile.from[i]);
            if (i == 0) {
                common = std::move(way);
            } else {
                std::erase_if(common, [&](TileKey key) { return !Contains(way, key); });
            }
        }
    }
    for (const TileKey key : common) AddUnique(open, key);
    return open;
}

/// A taxi drives off into a tunnel at the end of its road, so the road reaches well beyond its own tile. Where it
/// passes a tile that may still be closed, it stands in the open water.
void CheckTaxiRoads(Driver&, const LocationController& location, Json&) {
    const std::vector<LocationLayout> layouts = LocationLayout::All();
    const auto layout = std::ranges::find(layouts, location.GetLocationKey(), &LocationLayout::key);
    if (layout == layouts.end()) return;
    const Scene& scene = location.GetObject().GetScene();
    for (const auto& stop : scene.FindComponents<TaxiDestanationPointBase>()) {
        const TileController* owner = stop->GetObject().GetComponentInParent<TileController>();
        const Object* road = stop->GetObject().Find("Road");
        const MeshRenderer* mesh = road ? road->GetComponent<MeshRenderer>() : nullptr;
        const TileLayout* tile = owner ? layout->Find(owner->SceneKey()) : nullptr;
        if (!mesh || !tile) continue;
        const Bounds reach = mesh->WorldBounds();
        // The road lies beyond one edge of its tile, and so beyond that edge of its neighbours.
        const Vector3 away = reach.Center() - CenterOfCell(tile->cell);
        const Vector3 outwards =
            std::abs(away.x) > std::abs(away.z) ? Vector3(glm::sign(away.x), 0, 0) : Vector3(0, 0, glm::sign(away.z));
        const std::vector<TileKey> open = OpenBefore(*layout, *tile);
        for (const TileLayout& other : layout->tiles) {
            if (other.key == tile->key || Contains(open, other.key)) continue;
            Bounds beside{other.Center() - Vector3(halfTile - tolerance),
                          other.Center() + Vector3(halfTile - tolerance)};
            beside.Add(beside.Center() + outwards * (halfTile + strip));
            if (reach.max.x < beside.min.x || reach.min.x > beside.max.x || reach.max.z < beside.min.z ||
                reach.min.z > beside.max.z) {
                continue;
            }
            Errors::Report(fmt::format("{}: {}: the taxi's road reaches beside {}, which may still be closed",
                                       NameOf(location.GetLocationKey()), stop->GetObject().Path(), NameOf(other.key)));
        }
    }
}

const LocationCheck taxis{"taxis", CheckTaxiRoads};

}  // namespace
}  // namespace scrap
