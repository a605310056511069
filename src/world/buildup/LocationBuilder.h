#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Collider;
class IAnimationBuilderManager;
class MeshCombiner;
class NavObstacle;

/// Shows, hides or builds up one tile, wave by wave, and then merges its still meshes.
class LocationBuilder : public Component {
public:
    static constexpr int minTileSize = 12;

    static void Describe(Fields<LocationBuilder>& fields);

    void Initialization();
    void AddBuilderManager(IAnimationBuilderManager& manager);
    void LocationColliderControll(bool isActive);

    RoutineHandle Open();
    void OpenImmediatly();
    void HideImmediatly();

    /// The centre of the box round its own position and its ground.
    Vector3 LocationCenter() const;

private:
    void Validate() override;

    void SetBlocked(bool isBlocked);
    Routine BuildWaves();
    Routine CombineMeshes(float delay);

    Vector2Int locSize{minTileSize};
    Ref<NavObstacle> navMeshObstacle;
    /// Keeps the player out while the obstacle keeps out the other characters; may be empty.
    Ref<Collider> closedWall;
    std::vector<Ref<Collider>> locationGroundColliders;
    std::vector<Ref<IAnimationBuilderManager>> allBuilderManager;
    std::vector<Ref<MeshCombiner>> meshCombiners;
};

}  // namespace scrap
