/*
 * Creates thrown pickups and finds them a place to land. Throw sets up the resource while the
 * pickup is closed and then lets it fly, and the landing opens it.
 */
#include "economy/drops/DropItemPrefab.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "engine/nav/Navigation.h"
#include "framework/common/Extensions.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(DropItemPrefab);

DropItemPrefab& DropItemPrefab::Throw(const Prefab& prefab, const Object& giver, Vector3 landingPoint,
                                      ResourceType resource, int count) {
    auto& pickup = prefab.InstantiateAs<DropItemPrefab>(giver.Position());
    pickup.GetObject().MoveToScene(giver.GetScene());
    pickup.Initialization(resource, count);
    pickup.FlyTo(giver.Position(), landingPoint);
    return pickup;
}

Vector3 DropItemPrefab::FindLandingPoint(Vector3 center, Vector2 minMaxOffset, float scatter,
                                         std::optional<Vector3> fallback) {
    constexpr int maxTries = 100;
    constexpr float searchRadius = 100;
    for (int attempt = 0; attempt < maxTries; ++attempt) {
        const Quaternion turn = AngleAxis(static_cast<float>(Random().Range(0, 360)), Axis::up);
        const Vector3 offset = turn * Axis::forward * GetRandom(minMaxOffset);
        // With minMaxOffset (2, 4) and scatter 1, the candidate is 2 to 4 from the center in a
        // random direction, then moved by up to 1 more, also up or down. Sample may shift it
        // further to reach walkable ground.
        const Vector3 candidate = center + offset + Random().InsideUnitSphere() * scatter;
        if (const auto point = Navigation::Sample(candidate, searchRadius)) return *point;
    }
    return fallback.value_or(center);
}

void DropItemPrefab::Initialization(ResourceType resource, int count) {
    IsCanCollect(false);
    dropResource = resource;
    dropResourceCount = count;
    // The player has to be set before AwaitPlayer subscribes, because collecting parents the
    // pickup to it.
    player = Singleton::GetSingleton<PlayerController>();
    const auto& resourcesHelpData = Singleton::GetSingleton<ResourcesHelpData>();
    AwaitPlayer(resourcesHelpData.GetResourceData(resource).resourceModelPrefab.Instantiate(model.Get()).Position());
}

}  // namespace scrap
