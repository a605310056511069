/*
 * Answers what lies beyond each side of a tile and sorts finished pieces into the lists of its
 * build-up. Walls are described apart from the scenery, as bare colliders without a model.
 */
#include "world/layout/TilePlan.h"

namespace scrap {
namespace {

constexpr float wallThickness = 0.6f;
/// From below the water to well above any head.
constexpr float wallHeight = 8;

bool Names(const std::string& letters, const Side& side) { return letters.find(side.letter) != std::string::npos; }

}  // namespace

TilePlan::TilePlan(const LocationLayout& inLayout, const TileLayout& ofTile)
    : layout(inLayout), tile(ofTile), random((static_cast<std::uint64_t>(inLayout.seed) << 32) + int(ofTile.key)) {}

bool TilePlan::HasDoor(const Side& side) const { return Names(tile.doors, side); }

bool TilePlan::IsShut(const Side& side) const {
    const TileLayout* neighbour = Neighbour(side);
    // The neighbour lies straight across this side, so `SideFacing` has a side to return and its
    // result can be dereferenced.
    return Names(tile.shut, side) || (neighbour && Names(neighbour->shut, *SideFacing(*neighbour, tile)));
}

void TilePlan::Add(const SceneryPiece& piece, const Json& extras) {
    // A theme without models for a purpose picks an empty name, which callers may pass on
    // unchecked.
    if (piece.model.empty()) return;
    scenery.push_back(piece);
    Json description = piece.Describe();
    description.Merge(extras);
    // Ground keeps its own list whatever its height; only the other roles are divided by `IsTall`.
    Json::Array& wave = piece.role == SceneryPiece::Role::Ground ? ground : piece.IsTall() ? houses : decoration;
    wave.push_back(std::move(description));
}

bool MeetsAny(const Bounds& patch, const std::vector<Bounds>& others) {
    return std::ranges::any_of(others, [&](const Bounds& other) { return patch.Intersects(other); });
}

Json WallAt(Vector3 cellCenter, const Side& side, float length, float along) {
    // The box is laid out for the unturned side and the object's rotation carries it to the right
    // one. The added thickness makes it reach 0.3 past each end, so walls overlap at a corner.
    const Json box = Json::Members{{"center", Json::Array{along, 0, halfTile}},
                                   {"size", Json::Array{length + wallThickness, wallHeight, wallThickness}}};
    return Json::Members{{"name", std::string("Wall") + side.letter},
                         {"position", WriteValue(cellCenter, WriteMode::Inspect)},
                         {"rotation", side.yaw},
                         {"components", Json::Members{{"BoxCollider", box}}}};
}

}  // namespace scrap
