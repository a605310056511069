/*
 * Opens or closes one tile by switching its blockers and passing the request on to its wave
 * managers. Initialization has to collect the managers before the tile is opened or hidden. An
 * animated opening runs them in order of rank and merges the meshes a fixed time after the last
 * wave began; an instant opening needs no such delay.
 */
#include "world/buildup/LocationBuilder.h"

#include "engine/core/Lists.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshCombiner.h"
#include "world/buildup/AnimationBuilderManagers.h"

namespace scrap {
namespace {

constexpr float obstacleHeight = 10;
constexpr float obstacleCenterHeight = 4;
/// From the start of the last wave until all still pieces have settled.
constexpr float settleTime = 3;

}  // namespace

REGISTER_TYPE(LocationBuilder);

void LocationBuilder::Describe(Fields<LocationBuilder>& fields) {
    FIELDS(locSize, navMeshObstacle, closedWall, locationGroundColliders);
    INSPECT(meshCombiners);
}

void LocationBuilder::Validate() {
    if (!navMeshObstacle) throw DataError("navMeshObstacle is not set");
    locSize = glm::max(locSize, minTileSize);
    const Vector3 center = navMeshObstacle->Center();
    // locSize is a minimum for the ground area: at 12 by 12, an obstacle of 8 by 20 becomes 12 by
    // 20. The height is fixed: 10 around a centre at 4 spans from -1 to 9.
    const Vector3 size = glm::max(navMeshObstacle->Size(), Vector3(locSize.x, 0, locSize.y));
    navMeshObstacle->SetBox({center.x, obstacleCenterHeight, center.z}, {size.x, obstacleHeight, size.z});
    meshCombiners = GetObject().GetComponentsInChildren<MeshCombiner>();
}

// Replaces the whole list, so call AddBuilderManager for managers from elsewhere only afterwards.
void LocationBuilder::Initialization() {
    allBuilderManager = GetObject().GetComponentsInChildren<IAnimationBuilderManager>(Search::ActiveOnly);
}

void LocationBuilder::AddBuilderManager(IAnimationBuilderManager& manager) {
    AddUnique(allBuilderManager, Ref<IAnimationBuilderManager>(manager));
}

void LocationBuilder::LocationColliderControll(bool isActive) {
    for (const auto& ground : locationGroundColliders) ground->SetEnabled(isActive);
}

Vector3 LocationBuilder::LocationCenter() const {
    Bounds bounds;
    // The tile's own position counts too, so a tile without ground colliders still has a centre.
    bounds.Add(Position());
    for (const auto& ground : locationGroundColliders) bounds.Add(ground->WorldBounds());
    return bounds.Center();
}

RoutineHandle LocationBuilder::Open() { return StartRoutine(BuildWaves()); }

void LocationBuilder::OpenImmediatly() {
    SetBlocked(false);
    for (const auto& manager : allBuilderManager) manager->BuildPartsImmediatly();
    StartRoutine(CombineMeshes(0));
}

void LocationBuilder::HideImmediatly() {
    SetBlocked(true);
    for (const auto& manager : allBuilderManager) manager->DestroyPartsImmediatly();
}

void LocationBuilder::SetBlocked(bool isBlocked) {
    navMeshObstacle->SetEnabled(isBlocked);
    if (closedWall) closedWall->SetEnabled(isBlocked);
}

Routine LocationBuilder::BuildWaves() {
    SetBlocked(false);
    SortBy(allBuilderManager, [](const auto& manager) { return manager->GetAnimationQueue(); });

    // A copy, because AddBuilderManager may change the member list while this routine waits
    // between waves.
    const auto managers = allBuilderManager;
    int rank = managers.empty() ? 0 : managers.front()->GetAnimationQueue();
    RoutineHandle lastStarted;
    for (const auto& manager : managers) {
        // For ranks 0, 0, 10 the first two start together, and the third waits for the routine of
        // the second.
        if (manager->GetAnimationQueue() > rank) {
            rank = manager->GetAnimationQueue();
            co_await lastStarted;
        }
        lastStarted = manager->BuildParts();
    }
    // A routine of its own, so the one that Open returns does not wait for the merge.
    StartRoutine(CombineMeshes(settleTime));
}

Routine LocationBuilder::CombineMeshes(float delay) {
    co_await Seconds(delay);
    for (const auto& combiner : meshCombiners) {
        if (combiner) combiner->CombineMeshes();
        co_await NextFrame();
    }
}

}  // namespace scrap
