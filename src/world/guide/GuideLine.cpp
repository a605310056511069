/*
 * Draws a path from the player to the target and redraws it at a short interval until he arrives.
 * ShowLine restarts the Lead routine, and each round VisualPath asks for the corners, adds
 * midpoints and sets the points on the ground.
 */
#include "world/guide/GuideLine.h"

#include "engine/nav/Navigation.h"
#include "engine/render/effects/LineRenderer.h"
#include "player/character/PlayerController.h"

namespace scrap {
namespace {

constexpr float probeHeight = 100;
constexpr float snapDistance = 5;

// Turns n points into 2n - 1: three corners become five points, and a second pass makes nine. An
// empty path stays empty.
std::vector<Vector3> WithMidpoints(const std::vector<Vector3>& points) {
    std::vector<Vector3> denser;
    for (const Vector3& point : points) {
        if (!denser.empty()) denser.push_back(Lerp(denser.back(), point, 0.5f));
        denser.push_back(point);
    }
    return denser;
}

Vector3 OnGround(Vector3 point) {
    const Vector3 probe = Axis::up * probeHeight;
    if (Navigation::Raycast(point, point + probe) || Navigation::Raycast(point, point - probe)) return point;
    return Navigation::Sample(point, snapDistance).value_or(point);
}

}  // namespace

void GuideLine::Describe(Fields<GuideLine>& fields) {
    FIELDS(calculateTimeout, YOffset, calculateWeight, target, renderer);
}

RoutineHandle GuideLine::ShowLine() {
    // Keeps a second call from leaving two routines that both write to the renderer.
    StopAllRoutines();
    return StartRoutine(Lead());
}

void GuideLine::HideLine() {
    renderer->Clear();
    StopAllRoutines();
}

Routine GuideLine::Lead() {
    const Ref<PlayerController> player = Singleton::GetSingleton<PlayerController>();
    do {
        renderer->SetPositions(VisualPath(player->Position()));
        co_await Seconds(calculateTimeout);
    } while (target && Distance(player->Position(), target->Position()) >= arrivalDistance);
    renderer->Clear();
}

std::vector<Vector3> GuideLine::VisualPath(Vector3 from) const {
    std::vector<Vector3> visualPath = Navigation::PathCorners(from, target->Position());
    for (int pass = 0; pass < calculateWeight; ++pass) visualPath = WithMidpoints(visualPath);
    for (Vector3& point : visualPath) point = OnGround(point) + Axis::up * YOffset;
    return visualPath;
}

}  // namespace scrap
