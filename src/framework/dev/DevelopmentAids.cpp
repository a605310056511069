/*
 * Holds small authoring tools that work apart from one another. One logs zone traffic through
 * event subscriptions, one redraws a navigation path each frame, and one assigns tile outlines
 * when its action is run. The remaining types only carry a tag or data.
 */
#include "framework/dev/DevelopmentAids.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Log.h"
#include "engine/nav/Navigation.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/tween/Spline.h"
#include "regions/map/MapTileController.h"

namespace scrap {

REGISTER_TYPE(TESTInteractablearea);
REGISTER_TYPE(TestEaseNavMeshPath);
REGISTER_TYPE(StrokeTilesCopy);
REGISTER_TYPE(AutoPrefabCreator);
REGISTER_TYPE(PlayerUpgradesData);

void TESTInteractablearea::Describe(Fields<TESTInteractablearea>& fields) { FIELDS(interactableArea); }

void TESTInteractablearea::Start() {
    interactableArea->OnObjectAdd.Subscribe(
        this, [](const Component& marker) { Log::Error("In  " + marker.GetObject().Path()); });
    interactableArea->OnObjectRemove.Subscribe(
        this, [](const Component& marker) { Log::Error("Out  " + marker.GetObject().Path()); });
}

void TestEaseNavMeshPath::Describe(Fields<TestEaseNavMeshPath>& fields) {
    FIELDS(target, renderer);
    INSPECT(visualPath);
}

void TestEaseNavMeshPath::Update() {
    constexpr int sampleCount = 100;
    std::vector<Vector3> corners = Navigation::PathCorners(Position(), target->Position());
    // The object's own position is put in front, so the line starts here and the spline has at
    // least one point even if no corners come back.
    corners.insert(corners.begin(), Position());
    const Spline path(corners);
    visualPath.clear();
    // The cast avoids integer division, which would make every parameter 0. The parameters run
    // from 0 to 0.99.
    for (int i = 0; i < sampleCount; ++i) visualPath.push_back(path.PointAt(static_cast<float>(i) / sampleCount));
    renderer->SetPositions(visualPath);
}

void StrokeTilesCopy::Describe(Fields<StrokeTilesCopy>& fields) {
    FIELDS(tiles, strokes, strokesSprites);
    ACTIONS(SetupStroke);
}

void StrokeTilesCopy::SetupStroke() {
    // Entries are paired by index. The other two lists must be at least as long as tiles, or at()
    // throws after the earlier tiles have already been changed.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->stroke = strokes.at(i);
        strokes[i]->SetSprite(strokesSprites.at(i));
    }
}

void PlayerUpgradesData::Describe(Fields<PlayerUpgradesData>& fields) {
    FIELDS(Hp, Damage, MoveSpeed, AdditionalCollectedResource, ResourceCollectedSpeed);
}

}  // namespace scrap
