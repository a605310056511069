/*
 * Dresses a tile in fixed steps: reserve ground, lay the floor and ways, close the edges, fill the
 * land outside, and strew props last. The steps share the plan's random stream, its `taken` ground
 * and the list of models already drawn, so changing their order or the number of draws changes the
 * result. Pieces that are placed by lot pass through `Keep`, which adds them to the plan and
 * reserves their footprint for the later ones. Floor, sides and rims go straight into the plan and
 * reserve nothing.
 */
#include <algorithm>
#include <iterator>

#include "engine/core/Lists.h"
#include "engine/render/Model.h"
#include "world/layout/Theme.h"
#include "world/layout/TilePlan.h"

namespace scrap {
namespace {

using Role = SceneryPiece::Role;

constexpr float doorWidth = 4;
// A piece that finds no place in this many tries is dropped, so a crowded tile gets fewer than its
// count.
constexpr int triesPerPiece = 14;
/// Props keep this far inside the edge, where the rim stands, and out of the middle, where the play is.
constexpr float edgeMargin = 0.35f;
constexpr float openMiddle = 6;
constexpr float widestBuilding = halfTile - 0.3f;
/// The outermost strip of a tile may be hidden from the camera: nobody gets that close to its edge.
constexpr float hiddenMargin = 0.5f;
constexpr float facingCamera = 180;
/// Props mostly show the camera their front.
constexpr float propTurn = 50;
const Vector2 propScale{0.9f, 1.1f};

bool Covers(const Bounds& area, const Bounds& patch) { return area.Contains(patch.min) && area.Contains(patch.max); }

class SceneryPlanner {
public:
    // The stream is held by reference, so every draw here also advances the plan's own.
    explicit SceneryPlanner(TilePlan& ofPlan)
        : plan(ofPlan), random(ofPlan.random), theme(Theme::Load(plan.tile.theme)) {}

    void Plan() {
        // Has to run before anything is strewn, since the later steps test against the areas it
        // collects.
        ReserveFarReaching();
        LayGround();
        for (const Side& side : allSides) CloseEdge(side);
        for (const Vector3& square : OwnVergeSquares()) LayVerge(square);
        StrewProps();
    }

private:
    /// Ways follow the order in which tiles open, and join tiles of one theme.
    bool HasWay(const Side& side) const {
        // A door counts as a way even when no tile lies beyond it or the side is shut.
        if (plan.HasDoor(side)) return true;
        if (!plan.LeadsToTile(side)) return false;
        const TileLayout& tile = plan.tile;
        const TileLayout& next = *plan.Neighbour(side);
        // An empty `with` equals no key, so tiles without one do not match here.
        return next.theme == tile.theme || next.IsOpenedFrom(tile.key) || tile.IsOpenedFrom(next.key) ||
               next.with == tile.key || tile.with == next.key;
    }

    void LayGround() {
        plan.Add({.model = theme.floor.Pick(random)});
        const auto ways = std::ranges::count_if(allSides, [&](const Side& side) { return HasWay(side); });
        // A theme without a crossing keeps its ordinary way, however many of them meet.
        const ModelChoice& way = ways > 2 && !theme.crossing.IsEmpty() ? theme.crossing : theme.way;
        for (const Side& side : allSides) {
            plan.Add({.model = (HasWay(side) ? way : theme.side).Pick(random), .yaw = side.yaw});
        }
    }

    void CloseEdge(const Side& side) {
        if (plan.LeadsToTile(side)) return;
        if (plan.HasDoor(side)) {
            // Two walls leave the gap between them. Were a tile 20 wide, each would be 8 long and
            // centred 6 from the middle; the thickness that `WallAt` adds narrows the gap from 4
            // to 3.4.
            const float length = (tileSize - doorWidth) / 2;
            for (const float way : {-1, 1})
                plan.walls.push_back(WallAt({}, side, length, way * (halfTile - length / 2)));
            return;
        }
        plan.walls.push_back(WallAt({}, side));
        // Towards water, a theme without a shore falls back to its rim.
        const bool isShore = plan.layout.IsWater(plan.tile.cell + side.step) && !theme.shore.IsEmpty();
        plan.Add({.model = (isShore ? theme.shore : theme.rim).Pick(random), .role = Role::Backdrop, .yaw = side.yaw});
    }

    /// A square of land belongs to the first tile that it lies alongside, or else to the one at its corner.
    const TileLayout* OwnerOfSquare(Vector3 square) const {
        const Vector2Int cell = CellAt(square);
        if (plan.layout.TileAt(cell) || plan.layout.IsWater(cell)) return nullptr;
        const Vector3 offset = square - CenterOfCell(cell);
        // The signs tell in which quarter of its cell the square lies, and so which neighbours it
        // touches: an offset to the east and south gives (1, -1).
        const Vector2Int corner(glm::sign(offset.x), glm::sign(offset.z));
        const TileLayout* beside = plan.layout.TileAt(cell + Vector2Int(corner.x, 0));
        const TileLayout* ahead = plan.layout.TileAt(cell + Vector2Int(0, corner.y));
        // With two candidates the lower address decides. Every tile that asks gets the same
        // answer, so the square is laid only once.
        if (beside && ahead) return std::min(beside, ahead);
        return beside ? beside : ahead ? ahead : plan.layout.TileAt(cell + corner);
    }

    std::vector<Vector3> OwnVergeSquares() const {
        std::vector<Vector3> squares;
        if (theme.verge.IsEmpty()) return squares;
        // These are the centres of a grid of four by four half tiles. The inner four lie on the
        // tile itself and drop out, because a square in an occupied cell has no owner.
        for (const float z : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
                const Vector3 square = Vector3(x, 0, z) * halfTile;
                // Compares addresses, so the plan's tile must be the very object that `TileAt`
                // returns and not a copy.
                if (OwnerOfSquare(plan.tile.Center() + square) == &plan.tile) squares.push_back(square);
            }
        }
        return squares;
    }

    void LayVerge(Vector3 square) {
        plan.Add({.model = theme.verge.Pick(random), .position = square});
        // A building that was drawn but does not fit falls through to the props, so the square is
        // not left bare.
        if (random.Value() < theme.buildingShare && PlaceBuilding(square)) return;
        const Bounds area = GroundPatch(square, Vector2(halfTile));
        Strew(theme.vergeProps, theme.vergePropCount, Role::Backdrop, area,
              [&](const SceneryPiece& piece) { return !HidesTile(piece) && !IsTakenByOthers(piece); });
    }

    bool PlaceBuilding(Vector3 square) {
        if (theme.buildings.IsEmpty()) return false;
        SceneryPiece building{.model = NextOf(theme.buildings), .role = Role::Backdrop, .position = square};
        const Bounds bounds = Model(building.model).LocalBounds();
        // The farthest reach from the origin counts, not the size, because the origin is what
        // stands at the square's centre. Taking the larger of x and z keeps the building within
        // bounds after a quarter turn too.
        const Vector3 reach = glm::max(-bounds.min, bounds.max);
        // Only ever shrinks. With a half tile of 10, the limit is 9.7 / 2 = 4.85, and a reach of 6
        // gives a scale of about 0.81.
        building.scale = std::min(1.0f, widestBuilding / 2 / std::max(reach.x, reach.z));
        // One that stands to the east or west may turn its front to the tile instead of the camera.
        const bool facesTile = std::abs(square.z) < halfTile && random.Value() < 0.5f;
        // To the east the yaw becomes 270, and to the west 90.
        building.yaw = facesTile ? facingCamera + std::copysign(90.0f, square.x) : facingCamera;
        if (HidesTile(building) || IsTakenByOthers(building)) return false;
        Keep(building);
        return true;
    }

    void StrewProps() {
        const Bounds area = GroundPatch({}, Vector2(tileSize - 2 * edgeMargin));
        std::vector<Bounds> ways{GroundPatch({}, Vector2(openMiddle))};
        for (const Side& side : allSides) {
            if (plan.LeadsToTile(side) || plan.HasDoor(side)) {
                ways.push_back(StripTowards(side, theme.wayWidth, 0, halfTile));
            }
        }
        Strew(theme.props, plan.tile.propCount.value_or(theme.propCount), Role::Solid, area,
              [&](const SceneryPiece& piece) {
                  // Tall props may hide parts of their own tile, but not of another; low ones are
                  // only kept from hiding what is in `inView`.
                  return !MeetsAny(piece.Footprint(), ways) && !MeetsAny(piece.Shade(), plan.inView) &&
                         !(piece.IsTall() && HidesTile(piece, &plan.tile));
              });
        // Litter may lie on the ways and in the middle, though still not on taken ground.
        Strew(theme.litter, theme.litterCount, Role::Passable, area, [](const SceneryPiece&) { return true; });
    }

    template <class Test>
    void Strew(const ModelChoice& models, int count, Role role, const Bounds& area, Test isAllowed) {
        for (int placed = 0; placed < count && !models.IsEmpty(); ++placed) {
            SceneryPiece piece{.model = NextOf(models), .role = role};
            for (int attempt = 0; attempt < triesPerPiece; ++attempt) {
                piece.position = {random.Range(area.min.x, area.max.x), 0, random.Range(area.min.z, area.max.z)};
                // Anything but litter ends up between 130 and 230 degrees.
                piece.yaw = role == Role::Passable ? random.Range(0.0f, 360.0f)
                                                   : facingCamera + random.Range(-propTurn, propTurn);
                piece.scale = random.Range(propScale.x, propScale.y);
                // Comes after the turn and the scale, as both change the footprint that is pushed.
                PushInto(area, piece);
                const Bounds footprint = piece.Footprint();
                // A piece larger than the area still fails here: pushing it in on one side leaves
                // it jutting out on the other.
                if (!Covers(area, footprint) || MeetsAny(footprint, plan.taken) || !isAllowed(piece)) continue;
                Keep(piece);
                break;
            }
        }
    }

    /// What juts out of an area ends up against its edge, where props look most at home.
    static void PushInto(const Bounds& area, SceneryPiece& piece) {
        // A push by the exact overhang could fall short through rounding and fail the test for
        // being inside. An overhang of 0.5 moves the piece by 0.505.
        constexpr float slack = 1.01f;
        const Bounds footprint = piece.Footprint();
        piece.position += (glm::max(area.min - footprint.min, 0.0f) - glm::max(footprint.max - area.max, 0.0f)) * slack;
    }

    /// Draws by lot from what this tile does not have yet, and repeats only once it has them all.
    std::string NextOf(const ModelChoice& models) {
        std::vector<std::string> fresh;
        std::ranges::copy_if(models.names, std::back_inserter(fresh),
                             [&](const std::string& name) { return !Contains(drawn, name); });
        std::string model = fresh.empty() ? models.Pick(random) : fresh[random.Range(0, Count(fresh))];
        // Counts as drawn even if the piece finds no place afterwards, so the next draw tries
        // another model.
        drawn.push_back(model);
        return model;
    }

    void Keep(const SceneryPiece& piece) {
        plan.Add(piece);
        plan.taken.push_back(piece.Footprint());
    }

    bool HidesTile(const SceneryPiece& piece, const TileLayout* but = nullptr) const {
        const Bounds shade = piece.Shade();
        return std::ranges::any_of(plan.layout.tiles, [&](const TileLayout& tile) {
            // Brings the other tile into this tile's coordinates, in which the shade is measured.
            const Vector3 center = tile.Center() - plan.tile.Center();
            return &tile != but && shade.Intersects(GroundPatch(center, Vector2(tileSize - 2 * hiddenMargin)));
        });
    }

    /// Keeps the scenery off what reaches beyond its tile: the neighbours' landmarks, and anybody's grounds.
    void ReserveFarReaching() {
        for (const TileLayout& tile : plan.layout.tiles) {
            const Vector3 offset = tile.Center() - plan.tile.Center();
            // Tiles farther off than three tile lengths are left out, so nothing listed on them is
            // kept clear here.
            if (Length(offset) > 3 * tileSize) continue;
            for (const Placement& thing : tile.things) {
                if (thing.clear && &tile != &plan.tile) {
                    // `clear` is a distance to each side: a value of 3 reserves a square of 6 by
                    // 6.
                    farReaching.push_back(GroundPatch(thing.position + offset, Vector2(*thing.clear * 2)));
                }
                if (const std::optional<Bounds> grounds = thing.Grounds()) {
                    const Vector3 size = grounds->Size();
                    // Unlike the clearances above, grounds include those of this tile's own
                    // things, and go into `taken`, which every strewn piece is tested against.
                    plan.taken.push_back(GroundPatch(grounds->Center() + offset, {size.x, size.z}));
                }
            }
        }
    }

    /// Whether something that this tile or another lists, such as a landmark, stands there.
    bool IsTakenByOthers(const SceneryPiece& piece) const {
        return MeetsAny(piece.Footprint(), farReaching) || MeetsAny(piece.Footprint(), plan.taken);
    }

    TilePlan& plan;
    // Must stay declared after `plan`, and `theme` likewise, as members are initialised in this
    // order and the theme's name is read through `plan`.
    RandomStream& random;
    const Theme theme;
    std::vector<std::string> drawn;
    std::vector<Bounds> farReaching;
};

}  // namespace

void PlaceScenery(TilePlan& plan) { SceneryPlanner(plan).Plan(); }

}  // namespace scrap
