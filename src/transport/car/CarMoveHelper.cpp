/*
 * Drives a car model along a fixed route for as long as its routine runs, starting when the
 * decoration part reports that it is built. Each lap begins with a jump to the first point and a
 * random pause.
 */
#include "transport/car/CarMoveHelper.h"

#include "framework/common/Extensions.h"
#include "world/buildup/BuilderPartKinds.h"

namespace scrap {
namespace {

constexpr float startDelay = 1;
constexpr float speed = 4;

}  // namespace

REGISTER_TYPE(CarMoveHelper);

void CarMoveHelper::Describe(Fields<CarMoveHelper>& fields) {
    FIELDS(randomStartTime, movePoints, routeMarks, decorationAnimationBulderPart, carMoveModel);
}

void CarMoveHelper::OnCreate() {
    // Positions are read once, so moving a mark later does not change the route.
    for (const auto& mark : routeMarks) AddMovePoint(*mark);
    decorationAnimationBulderPart->OnBuild.Subscribe(this, &CarMoveHelper::OnBuildPart);
    decorationAnimationBulderPart->OnBuildImmidetaly.Subscribe(this, &CarMoveHelper::OnBuildPartImmediatly);
}

RoutineHandle CarMoveHelper::Move() {
    // Without this, two routines would pull the same model.
    moveRoutine.Stop();
    moveRoutine = StartRoutine(Drive());
    return moveRoutine;
}

Routine CarMoveHelper::Drive() {
    co_await Seconds(startDelay);
    while (true) {
        // Ends a lap that a restart has cut short, before the model is put back.
        carMoveModel->KillTweens();
        carMoveModel->SetPosition(movePoints.empty() ? Vector3(0) : movePoints.front());
        co_await Seconds(GetRandom(randomStartTime));
        // The speed is in units per second, so a route of 20 units takes 5 seconds.
        const Tween lap = carMoveModel->TweenPath(movePoints, speed).SetSpeedBased().SetEase(Ease::Linear);
        co_await lap;
    }
}

}  // namespace scrap
