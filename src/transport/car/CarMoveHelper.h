#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class DecorationAnimationBulderPart;

/// Scenery: a car that drives its route lap after lap, without turning, once its tile has been built.
class CarMoveHelper : public Component {
public:
    static void Describe(Fields<CarMoveHelper>& fields);

    /// Starts over.
    RoutineHandle Move();
    void AddMovePoint(const Object& movePoint) { movePoints.push_back(movePoint.Position()); }

private:
    void OnCreate() override;
    void OnBuildPart() { Move(); }
    void OnBuildPartImmediatly() { Move(); }
    Routine Drive();

    /// The shortest and the longest pause before a lap.
    Vector2 randomStartTime{0};
    /// In the world's space.
    std::vector<Vector3> movePoints;
    /// Further points, for a prefab, which does not know where it will stand.
    std::vector<Ref<Object>> routeMarks;
    Ref<DecorationAnimationBulderPart> decorationAnimationBulderPart;
    Ref<Object> carMoveModel;
    RoutineHandle moveRoutine;
};

}  // namespace scrap
