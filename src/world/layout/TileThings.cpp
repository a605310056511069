/*
 * Turns the layout of one tile into scene instances and reserved ground on a TilePlan. PlaceThings
 * drives it: blockers towards closed tiles come first, then the listed models and prefabs, then
 * the spawn point. The steps record occupied ground in the plan's taken list, and the spawn search
 * reads that list, so it has to run last. Work goes through Reported, so a DataError in one thing
 * leaves the others to go on.
 */
#include <map>

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Template.h"
#include "engine/serial/Content.h"
#include "engine/serial/TypeRegistry.h"
#include "world/buildup/IAnimationBuilderPart.h"
#include "world/layout/TilePlan.h"

namespace scrap {
namespace {

constexpr float usualClearance = 1.8f;
/// The room inside a tile's edge that a blocker's pad and its frame take.
constexpr float padWidth = 5;
constexpr float padDepth = 4;
const Vector3 bubbleBeyondEdge{0, 0.2f, 3};
constexpr float spawnRoom = 1.6f;
/// A spawn point lies a little above the ground, and so never at the world's very origin, which means "none".
constexpr float spawnHeight = 0.05f;
// The search covers whole steps from -4 to 4 on both axes, which makes 81 candidates.
constexpr int spawnReach = 4;

bool HoldsBuildPart(const Json& object) {
    if (const Json* components = object.Find("components")) {
        for (const auto& [name, fields] : components->AsObject()) {
            // A component's key may carry a suffix after '#': "Door#2" looks up "Door". Without
            // '#', find gives npos and substr keeps the whole name.
            const RegisteredType* type = TypeRegistry::Find(name.substr(0, name.find('#')));
            // The type can only be tested on an object, so a temporary one is created for the
            // cast. Unregistered names are skipped.
            if (type && dynamic_cast<IAnimationBuilderPart*>(type->create().get())) return true;
        }
    }
    const Json* children = object.Find("children");
    return children && std::ranges::any_of(children->AsArray(), HoldsBuildPart);
}

/// Whether an instance takes part in the build-up by itself.
bool RevealsItself(const Json& instance) {
    struct Known : std::map<std::string, bool> {};
    Known& known = RunLocal<Known>();
    const std::string& prefab = instance.At("prefab").AsString();
    // Expanding is done once per prefab path, and the first instance answers for later ones. The
    // right side is evaluated before the entry is made, so an expansion that throws leaves no
    // false answer behind.
    if (!known.contains(prefab)) known[prefab] = HoldsBuildPart(ExpandTemplate(instance, prefab));
    return known[prefab];
}

/// A placed prefab, with what its file declares.
class PrefabThing {
public:
    explicit PrefabThing(const Placement& placed)
        : thing(placed), prefab("prefabs/" + placed.what), params(Content::Load(prefab).Find("params")) {}

    /// Gives an argument, if the prefab takes it and the location file has not set it.
    void Offer(std::string_view name, Json value) {
        // An offer counts as set afterwards, so a second offer of the same name changes nothing.
        if (Param(name) && !thing.args.Find(name)) thing.args[name] = std::move(value);
    }

    float Clearance() const {
        // The placement's own value wins over the prefab's. It reaches to each side of the
        // position, so callers double it: 1.8 gives a patch size of 3.6.
        return thing.clear.value_or(Param("clear") ? Param("clear")->AsFloat() : usualClearance);
    }

    void AddTo(TilePlan& plan, const std::string& id) {
        Offer("id", id);
        Offer("ownTile", NameOf(plan.tile.key));
        Offer("ownLocation", NameOf(plan.layout.key));
        // The extras form the base; arguments, position and rotation are written later and replace
        // entries of the same name.
        Json instance = thing.extras;
        instance.Merge(Json::Members{{"prefab", prefab}, {"name", thing.ObjectName()}});
        instance["args"] = thing.args;
        if (thing.scale != 1) instance["scale"] = thing.scale;

        const ThingWave wave = Wave();
        // Things in a wave that have no build-up part of their own are wrapped in a drop-in
        // parent, which brings them in. Permanent things are never wrapped.
        if (wave != ThingWave::None && !RevealsItself(instance)) {
            instance = Json::Members{{"prefab", "prefabs/world/drop-in"}, {"children", Json::Array{instance}}};
        }
        // Set after the wrapping, so that position and rotation land on the outermost object,
        // while the scale stays on the prefab inside.
        instance["position"] = WriteValue(thing.position, WriteMode::Inspect);
        instance["rotation"] = thing.yaw;
        ListOf(wave, plan).push_back(std::move(instance));
    }

private:
    const Json* Param(std::string_view name) const { return params ? params->Find(name) : nullptr; }

    ThingWave Wave() const {
        // The placement decides first, then the prefab's declaration, then the folder:
        // "characters/guard" joins the characters, "props/crate" the interactable things.
        if (thing.wave) return *thing.wave;
        if (const Json* declared = Param("wave")) return ReadAs<ThingWave>(*declared);
        return thing.what.starts_with("characters/") ? ThingWave::Characters : ThingWave::Interactable;
    }

    static Json::Array& ListOf(ThingWave wave, TilePlan& plan) {
        if (wave == ThingWave::None) return plan.permanent;
        return wave == ThingWave::Characters ? plan.characters : plan.interactable;
    }

    // A copy, so that offered arguments do not reach the layout.
    Placement thing;
    std::string prefab;
    // Initialised from `prefab`, so it must stay declared after it. Null when the prefab declares
    // no parameters.
    const Json* params;
};

void Reserve(TilePlan& plan, const Bounds& patch) {
    plan.taken.push_back(patch);
    plan.inView.push_back(patch);
}

/// On the edge that faces the closed tile, with +Z towards it.
void PlaceBlocker(TilePlan& plan, const TileLayout& closed) {
    // The closed tile must lie against one of this tile's sides, since the result is used without
    // a check.
    const Side& side = *SideFacing(plan.tile, closed);
    Placement placed = closed.blocker;
    placed.position = side.Outwards() * halfTile;
    placed.yaw = side.yaw;
    if (placed.name.empty()) placed.name = "Blocker_" + NameOf(closed.key);

    Json::Array further;
    // Collects the tiles that name the closed one in `with`. With none, "hasAlso" is false and
    // "also" is an empty array.
    for (const TileLayout& other : plan.layout.tiles) {
        if (other.with == closed.key) further.push_back(NameOf(other.key));
    }
    PrefabThing blocker(placed);
    blocker.Offer("tile", NameOf(closed.key));
    blocker.Offer("key", static_cast<int>(closed.key));
    blocker.Offer("hasAlso", !further.empty());
    blocker.Offer("also", further);
    // Over a pad on the camera's side, the bubble would hide the middle of the tile.
    if (side.letter == 'S') blocker.Offer("bubble", WriteValue(bubbleBeyondEdge, WriteMode::Inspect));
    blocker.AddTo(plan, NameOf(plan.tile.key) + "_to_" + NameOf(closed.key));
    // Reserved only after the blocker was added, so a blocker that fails keeps no ground. The
    // strip is used whatever clearance the prefab declares.
    Reserve(plan, StripTowards(side, padWidth, halfTile - padDepth, halfTile));
}

void PlaceModel(TilePlan& plan, const Placement& thing) {
    SceneryPiece piece{.model = thing.what,
                       .role = thing.solid ? SceneryPiece::Role::Solid : SceneryPiece::Role::Passable,
                       .position = thing.position,
                       .yaw = thing.yaw,
                       .scale = thing.scale};
    // Colours become part of the model name: "house" with roof set to "red" gives "house
    // roof=red".
    for (const auto& [slot, color] : thing.args.AsObject()) piece.model += " " + slot + "=" + color.AsString();
    Json extras = thing.extras;
    extras["name"] = thing.ObjectName();
    plan.Add(piece, extras);
    plan.taken.push_back(thing.clear ? GroundPatch(thing.position, Vector2(*thing.clear * 2)) : piece.Footprint());
}

/// The identifier holds the thing's name, and a count if the tile has several of that name.
void PlacePrefab(TilePlan& plan, const Placement& thing, int countOfName) {
    PrefabThing prefab(thing);
    const std::string id = NameOf(plan.tile.key) + "_" + thing.ObjectName();
    // The first "Crate" on a tile gets the plain identifier and the second ends in "_2", so the
    // order in the location file decides the identifiers.
    prefab.AddTo(plan, countOfName == 1 ? id : id + "_" + std::to_string(countOfName));
    if (prefab.Clearance() > 0) Reserve(plan, GroundPatch(thing.position, Vector2(prefab.Clearance() * 2)));
}

/// The free place nearest to the centre.
Vector2 FindSpawnPlace(const TilePlan& plan) {
    std::optional<Vector2> best;
    for (int z = -spawnReach; z <= spawnReach; ++z) {
        for (int x = -spawnReach; x <= spawnReach; ++x) {
            if (MeetsAny(GroundPatch(Vector3(x, 0, z), Vector2(spawnRoom)), plan.taken)) continue;
            // Strictly nearer, so the first of equal places wins. If only the centre is taken, (0,
            // -1) is chosen, because rows run from low z to high.
            if (!best || glm::length(Vector2(x, z)) < glm::length(*best)) best = Vector2(x, z);
        }
    }
    if (!best) throw DataError("there is no room left for the spawn point: name a place with \"spawn\"");
    return *best;
}

/// A mistake costs only the thing that it is in.
template <class Work>
void Reported(const TilePlan& plan, const std::string& what, Work work) {
    try {
        // Only DataError is caught; other exceptions pass through. What the work had added to the
        // plan before throwing stays there.
        work();
    } catch (const DataError& error) {
        Errors::Report(NameOf(plan.layout.key) + ": " + NameOf(plan.tile.key) + ": " + what + ": " + error.what());
    }
}

}  // namespace

void PlaceThings(TilePlan& plan) {
    for (const TileLayout& closed : plan.layout.tiles) {
        if (closed.IsOpenedFrom(plan.tile.key))
            Reported(plan, closed.blocker.what, [&] { PlaceBlocker(plan, closed); });
    }

    Table<std::string, int> counts;
    for (const Placement& thing : plan.tile.things) {
        Reported(plan, thing.what, [&] {
            if (thing.IsModel()) return PlaceModel(plan, thing);
            // Counted before placing, so a prefab that fails still uses up its number and later
            // identifiers do not shift.
            PlacePrefab(plan, thing, ++counts[thing.ObjectName()]);
        });
    }

    // Remains the centre when the search finds no room and the error is reported.
    Vector2 place{0};
    Reported(plan, "spawn", [&] { place = plan.tile.spawn ? *plan.tile.spawn : FindSpawnPlace(plan); });
    // The place is a ground coordinate: its y is the world's z.
    plan.spawn = {place.x, spawnHeight, place.y};
    Reserve(plan, GroundPatch(plan.spawn, Vector2(spawnRoom)));
}

}  // namespace scrap
