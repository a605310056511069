#include "framework/dev/DevelopmentAids.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Log.h"
#include "engine/nav/Navigation.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/tween/Spline.h"

namespace scrap {

REGISTER_TYPE(TESTInteractablearea);
REGISTER_TYPE(TestEaseNavMeshPath);
REGISTER_TYPE(AutoPrefabCreator);
REGISTER_TYPE(PlayerUpgradesData);

void TESTInteractablearea::Describe(Fields<TESTInteractablearea>& fields) { FIELDS(interactableArea); }

void TESTInteractablearea::Start() {
    interactableArea->OnObjectAdd.Subscribe(this, [](const Component& marker) { Log::Error("In  " + marker.GetObject().Path()); });
    interactableArea->OnObjectRemove.Subscribe(this, [](const Component& marker) { Log::Error("Out  " + marker.GetObject().Path()); });
}

void TestEaseNavMeshPath::Describe(Fields<TestEaseNavMeshPath>& fields) {
    FIELDS(target, renderer);
    INSPECT(visualPath);
}

void TestEaseNavMeshPath::Update() {
    constexpr int sampleCount = 100;
    std::vector<Vector3> corners = Navigation::PathCorners(Position(), target->Position());
    corners.insert(corners.begin(), Position());
    const Spline path(corners);
    visualPath.clear();
    for (int i = 0; i < sampleCount; ++i) visualPath.push_back(path.PointAt(static_cast<float>(i) / sampleCount));
    renderer->SetPositions(visualPath);
}

void PlayerUpgradesData::Describe(Fields<PlayerUpgradesData>& fields) {
    FIELDS(Hp, Damage, MoveSpeed, AdditionalCollectedResource, ResourceCollectedSpeed);
}

}  // namespace scrap
