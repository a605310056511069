#include "world/layout/SceneryPiece.h"

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "world/layout/Grid.h"

namespace scrap {
namespace {

/// What is taller than this can hide a character.
constexpr float tallHeight = 2.4f;
/// Only what is lower than this stops a character: he walks under a tree's crown.
constexpr float headHeight = 1.5f;
/// A collider is at least this high, so that nobody steps onto it.
constexpr float lowestCollider = 1.2f;
/// The camera sees over this much, and loses so many metres of ground for every metre more.
constexpr float harmlessHeight = 1;
constexpr float shadePerMetre = 0.8f;

Bounds PlacedBounds(const SceneryPiece& piece) { return Model(piece.model).LocalBounds().Transformed(piece.Pose()); }

/// The box round the part of a model that one can bump into; empty when all of it is overhead.
Bounds Trunk(const Model& model) {
    Bounds trunk;
    for (const MeshVertex& vertex : model.GetMesh()->vertices) {
        if (vertex.position.y < headHeight) trunk.Add(vertex.position);
    }
    if (!trunk.IsEmpty()) trunk.max.y = std::max(model.LocalBounds().max.y, lowestCollider);
    return trunk;
}

Json BoxOf(const Bounds& bounds, bool isTrigger) {
    return Json::Members{{"center", WriteValue(bounds.Center(), WriteMode::Inspect)},
                         {"size", WriteValue(bounds.Size(), WriteMode::Inspect)},
                         {"trigger", isTrigger}};
}

}  // namespace

Bounds SceneryPiece::Footprint() const {
    const Bounds bounds = PlacedBounds(*this);
    return GroundPatch(bounds.Center(), {bounds.Size().x, bounds.Size().z});
}

Bounds SceneryPiece::Shade() const {
    Bounds shade = Footprint();
    shade.max.z += std::max(PlacedBounds(*this).max.y - harmlessHeight, 0.0f) * shadePerMetre;
    return shade;
}

bool SceneryPiece::IsTall() const { return PlacedBounds(*this).max.y > tallHeight; }

Json SceneryPiece::Describe() const {
    const Model shape(model);
    const std::string path = model.substr(0, model.find(' '));
    Json components =
        Json::Members{{"MeshRenderer", Json::Members{{"model", model}, {"castShadows", role != Role::Ground}}},
                      {"AnimationBuilderPart", Json::Members{}}};

    if (role == Role::Solid) {
        if (const Bounds trunk = Trunk(shape); !trunk.IsEmpty()) components["BoxCollider"] = BoxOf(trunk, false);
    }
    if ((role == Role::Solid || role == Role::Passable) && IsTall()) {
        components["MeshRenderer"]["material"]["_IsCutOffShader"] = 1;
        // The camera's cast must find all of it, and not only what stands on the ground.
        components["BoxCollider#View"] = BoxOf(shape.LocalBounds(), true);
    }
    return Json::Members{{"name", path.substr(path.rfind('/') + 1)},
                         {"position", WriteValue(position, WriteMode::Inspect)},
                         {"rotation", yaw},
                         {"scale", scale},
                         {"components", std::move(components)}};
}

}  // namespace scrap
