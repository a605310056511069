#include <functional>

#include "economy/trash/TrashCanTags.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Errors.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "player/character/PlayerController.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/content/ContentCheck.h"
#include "transport/boat/DockController.h"
#include "transport/taxi/TaxiDestanationPointBase.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"
#include "world/triggers/LocationLoadTrigger.h"

namespace scrap {
namespace {

/// The grid on which the player is tried round a pad.
constexpr float step = 0.1f;
/// How far round a pad he is tried.
constexpr float reach = 2;
/// Standing this far inside a pad's rim is standing on it.
constexpr float onPad = 0.05f;
/// Beyond this, past the player's own girth, he stands well off a pad.
constexpr float offPad = 0.25f;
/// What a place where the player is set down keeps between him and any zone.
constexpr float clearance = 0.25f;
/// Lower than this, a model lies on the ground as a marking.
constexpr float flat = 0.2f;

/// What a pad draws on the ground, seen from above: a rectangle or a disc.
struct Patch {
    Vector3 center;
    Vector3 right;
    Vector3 forward;
    Vector2 half;
    bool round = false;

    /// Negative inside.
    float SignedDistance(Vector3 point) const {
        const Vector3 offset = point - center;
        if (round) return Length(Flattened(offset)) - half.x;
        const Vector2 local(std::abs(glm::dot(offset, right)), std::abs(glm::dot(offset, forward)));
        const Vector2 outside = glm::max(local - half, Vector2(0));
        if (outside != Vector2(0)) return glm::length(outside);
        return std::max(local.x - half.x, local.y - half.y);
    }
};

std::optional<Patch> PatchOf(const SpriteRenderer& sprite) {
    const Object& object = sprite.GetObject();
    if (sprite.Alpha() < 0.05f || sprite.Facing() != SpriteFacing::Ground) return {};
    const Vector3 scale = object.WorldScale();
    const Vector2 half = sprite.size * Vector2(scale.x, scale.z) / 2.0f;
    const std::string& name = sprite.GetSprite().Name();
    const bool round = name.starts_with("circle") || name.starts_with("ring");
    return Patch{object.Position(), object.Right(), object.Forward(), round ? Vector2(std::min(half.x, half.y)) : half,
                 round};
}

std::optional<Patch> PatchOf(const MeshRenderer& mesh) {
    const Bounds bounds = mesh.GetModel().LocalBounds();
    const Object& object = mesh.GetObject();
    const Vector3 scale = object.WorldScale();
    if (!mesh.IsDrawn() || bounds.IsEmpty() || bounds.Size().y * scale.y > flat) return {};
    return Patch{object.TransformPoint(bounds.Center()), object.Right(), object.Forward(),
                 Vector2(bounds.Size().x * scale.x, bounds.Size().z * scale.z) / 2.0f};
}

void AddPatches(const Object& object, std::vector<Patch>& patches) {
    if (!object.IsActive()) return;
    for (const auto& sprite : object.GetComponentsInChildren<SpriteRenderer>(Search::ActiveOnly)) {
        if (const auto patch = PatchOf(*sprite)) patches.push_back(*patch);
    }
    for (const auto& mesh : object.GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly)) {
        if (const auto patch = PatchOf(*mesh)) patches.push_back(*patch);
    }
}

/// What shows the player where to stand: the block that pulses for him and what the zone holds; without these, what
/// the zone's parent draws itself, or its child named Pad.
std::vector<Patch> PadOf(const InteractableAreaHelper& zone) {
    std::vector<Patch> patches;
    const Object& object = zone.GetObject();
    if (zone.interactableBlock && !zone.interactableBlock->IsUnder(object))
        AddPatches(*zone.interactableBlock, patches);
    AddPatches(object, patches);
    const Object* parent = object.Parent();
    if (!patches.empty() || !parent || !parent->IsActive()) return patches;
    for (const auto& mesh : parent->Components()) {
        if (const auto* drawn = dynamic_cast<const MeshRenderer*>(mesh.get()); drawn && drawn->IsEnabled()) {
            if (const auto patch = PatchOf(*drawn)) patches.push_back(*patch);
        }
    }
    for (const Object* sibling : parent->Children()) {
        if (sibling != &object && sibling->Name() == "Pad") AddPatches(*sibling, patches);
    }
    return patches;
}

float SignedDistance(const std::vector<Patch>& pad, Vector3 point) {
    float distance = infinity;
    for (const Patch& patch : pad) distance = std::min(distance, patch.SignedDistance(point));
    return distance;
}

/// The player tried at other places: what hears him there, by his body and by his own item area.
class Visitor {
public:
    explicit Visitor(const PlayerController& player)
        : body(player.GetObject().RequireComponent<CapsuleMover>().WorldShape()), foot(player.Position()) {
        for (const auto& collider : player.GetObject().Find("ItemArea")->GetComponentsInChildren<Collider>()) {
            itemArea.push_back(collider->WorldShape());
        }
    }

    /// Whether a zone's trigger hears him standing there, with room to spare.
    bool Enters(const InteractableAreaHelper& zone, Vector3 at, float margin = 0) const {
        Shape shape = Moved(body, at);
        shape.radius += margin;
        const auto colliders = zone.GetObject().GetComponentsInChildren<Collider>(Search::ActiveOnly);
        return std::ranges::any_of(colliders, [&](const Ref<Collider>& collider) {
            return collider->IsTrigger() && Overlap(shape, collider->WorldShape());
        });
    }

    /// Whether his item area notices a thing standing there.
    bool Reaches(const Object& thing, Vector3 at) const {
        const auto colliders = thing.GetComponentsInChildren<Collider>(Search::ActiveOnly);
        return std::ranges::any_of(colliders, [&](const Ref<Collider>& collider) {
            if (!collider->GetComponent<ItemInteractableObjectMarker>()) return false;
            return std::ranges::any_of(
                itemArea, [&](const Shape& shape) { return Overlap(Moved(shape, at), collider->WorldShape()); });
        });
    }

    float Girth() const { return body.radius; }

private:
    Shape Moved(Shape shape, Vector3 at) const {
        shape.center += at - foot;
        return shape;
    }

    Shape body;
    std::vector<Shape> itemArea;
    Vector3 foot;
};

/// Standing anywhere on the pad counts, and nowhere well off it.
void CheckPad(const std::string& where, const Object& owner, const std::vector<Patch>& pad, float girth,
              const std::function<bool(Vector3)>& counts) {
    Bounds area;
    for (const Patch& patch : pad) {
        const float extent = glm::length(patch.half);
        area.Add(patch.center - Vector3(extent, 0, extent));
        area.Add(patch.center + Vector3(extent, 0, extent));
    }
    const float ground = owner.Position().y;
    int onIt = 0;
    int missed = 0;
    float farthest = -infinity;
    for (float x = area.min.x - reach; x <= area.max.x + reach; x += step) {
        for (float z = area.min.z - reach; z <= area.max.z + reach; z += step) {
            const Vector3 point(x, ground, z);
            const float distance = SignedDistance(pad, point);
            const bool isCounted = counts(point);
            if (distance <= -onPad) {
                ++onIt;
                if (!isCounted) ++missed;
            }
            if (isCounted) farthest = std::max(farthest, distance);
        }
    }
    if (missed > 0) {
        Errors::Report(fmt::format("{}: {}: standing on {}% of its pad does not count", where, owner.Path(),
                                   (missed * 100 + onIt - 1) / onIt));
    }
    if (farthest > girth + offPad) {
        Errors::Report(fmt::format("{}: {}: it counts the player {:.2f} m off its pad", where, owner.Path(), farthest));
    }
}

/// The places where the game sets the player down, by what does it.
std::vector<std::pair<std::string, Ref<const Object>>> SetDownPlaces(const Scene& scene) {
    std::vector<std::pair<std::string, Ref<const Object>>> places;
    for (const auto& tile : scene.FindComponents<TileController>()) {
        if (const auto point = tile->PlayerSpawnPoint()) places.emplace_back("the spawn point", &point->GetObject());
    }
    for (const auto& stop : scene.FindComponents<TaxiDestanationPointBase>()) {
        places.emplace_back("the taxi's stepping out", &stop->PlayerSpawnPoint());
    }
    for (const auto& dock : scene.FindComponents<DockController>()) {
        places.emplace_back("the boat's landing", &dock->DismountPosition());
    }
    for (const auto& door : scene.FindComponents<EnterBaseTrigger>()) {
        places.emplace_back("the way back from the base", &door->SpawnPoint());
    }
    return places;
}

/// A zone where the player is set down would start what he never walked to.
void CheckSetDownPlaces(const std::string& where, const std::vector<Ref<InteractableAreaHelper>>& zones,
                        const Scene& scene, const Visitor& visitor) {
    for (const auto& [what, place] : SetDownPlaces(scene)) {
        for (const auto& zone : zones) {
            if (!visitor.Enters(*zone, place->Position(), clearance)) continue;
            Errors::Report(
                fmt::format("{}: {}: {} lies in the zone {}", where, place->Path(), what, zone->GetObject().Path()));
        }
    }
}

void CheckZones(Driver&, const LocationController& location, Json&) {
    const Visitor visitor(Staging::Player());
    const std::string where = NameOf(location.GetLocationKey());
    const Scene& scene = location.GetObject().GetScene();
    std::vector<Ref<InteractableAreaHelper>> stations;
    for (const auto& zone : scene.FindComponents<InteractableAreaHelper>(Search::ActiveOnly)) {
        const Object& object = zone->GetObject();
        if (!object.IsActive() || object.WorldScale().x < 0.01f) continue;
        const std::vector<Patch> pad = PadOf(*zone);
        if (pad.empty()) continue;
        CheckPad(where, object, pad, visitor.Girth(), [&](Vector3 at) { return visitor.Enters(*zone, at); });
        stations.push_back(zone);
    }
    // A can has no zone: the player's own item area notices it.
    for (const auto& block : scene.FindComponents<TrashCanInteractableBlockMarker>(Search::ActiveOnly)) {
        const Object* can = block->GetObject().Parent();
        while (can && !can->GetComponent<ItemInteractableObjectMarker>()) can = can->Parent();
        if (!can || !block->GetObject().IsActive() || can->GetComponent<WaterItemInteractableObjectMarker>()) continue;
        std::vector<Patch> pad;
        AddPatches(block->GetObject(), pad);
        if (pad.empty()) continue;
        CheckPad(where, *can, pad, visitor.Girth(), [&](Vector3 at) { return visitor.Reaches(*can, at); });
    }
    CheckSetDownPlaces(where, stations, scene, visitor);
}

const LocationCheck zones{"zones", CheckZones};

}  // namespace
}  // namespace scrap
