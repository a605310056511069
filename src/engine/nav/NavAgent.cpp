/*
 * Carries an agent along its route. In a frame the crowd asks for the wanted velocity, adds its
 * steering and passes the result to the walk, which speeds up or brakes, slides the route over the
 * mesh and then sets the object where the route is. The route holds the true place, and the object
 * follows it. Asking whether the agent is on the mesh also brings the route up to date, so that
 * question comes before other use of the route.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavRoute.h"
#include "engine/nav/Navigation.h"

namespace scrap {
namespace {

constexpr float arrivalTolerance = 0.03f;
constexpr float warpReach = 10;
constexpr float minSpeedToTurn = 0.2f;

}  // namespace

REGISTER_TYPE(NavAgent);

void NavAgent::Describe(Fields<NavAgent>& fields) {
    FIELDS(speed, acceleration, turnSpeed, stoppingDistance, radius, avoidancePriority);
    INSPECT(velocity, stopped, IsOnMesh, HasPath, RemainingDistance);
}

NavAgent::NavAgent() : route(std::make_unique<NavRoute>()) {}
NavAgent::~NavAgent() = default;

bool NavAgent::IsOnMesh() const { return IsActiveAndEnabled() && route->Anchor(Position()); }
bool NavAgent::HasPath() const { return route->HasGoal(); }
float NavAgent::RemainingDistance() const { return route->Remaining(); }

void NavAgent::SetDestination(Vector3 point) {
    if (IsOnMesh()) route->SetGoal(point);
}

void NavAgent::SetStopped(bool value) {
    if (IsActiveAndEnabled()) stopped = value;
}

void NavAgent::Warp(Vector3 point) {
    route->Reset();
    velocity = Vector3(0);
    // Only the object is moved here; the route was reset, so the next `IsOnMesh` finds the place
    // anew.
    GetObject().SetPosition(IsActiveAndEnabled() ? Navigation::Sample(point, warpReach).value_or(point) : point);
}

void NavAgent::Move(Vector3 offset) {
    if (!IsOnMesh()) return;
    route->Slide(offset);
    PlaceObject();
}

void NavAgent::OnEnable() { Crowd::Get().Add(*this); }

void NavAgent::OnDisable() {
    Crowd::Get().Remove(*this);
    route->Reset();
    velocity = Vector3(0);
    stopped = false;
    unwalkedTime = 0;
}

Vector3 NavAgent::WantedVelocity() const {
    if (stopped || !HasPath()) return Vector3(0);
    // It plans to brake at half its strength, which leaves some for steering.
    const float brakingSpeed = std::sqrt(acceleration * std::max(RemainingDistance() - stoppingDistance, 0.0f));
    // With the default values braking begins when about 0.77 is left, as 3.5 * 3.5 / 16 = 0.766.
    return Normalized(Flattened(route->NextCorner() - route->Position())) * std::min(speed, brakingSpeed);
}

void NavAgent::Walk(Vector3 wanted, Vector3 shove, float seconds) {
    velocity = MoveTowards(velocity, wanted, acceleration * seconds);
    Vector3 step = velocity * seconds;
    const float wayLeft = std::max(RemainingDistance() - stoppingDistance, 0.0f);
    // Braking makes the last steps ever shorter; the tolerance ends that crawl, and the step then
    // covers just what is left.
    const bool arrives = HasPath() && !stopped && wayLeft <= Length(step) + arrivalTolerance;
    if (arrives) step = Normalized(Flattened(route->NextCorner() - route->Position())) * wayLeft;

    if (step + shove != Vector3(0)) route->Slide(step + shove);
    if (arrives) Arrive();
    PlaceObject();
    if (wanted != Vector3(0)) FaceWay(seconds);
}

void NavAgent::Arrive() {
    route->ClearGoal();
    velocity = Vector3(0);
}

void NavAgent::FaceWay(float seconds) {
    if (turnSpeed <= 0 || Length(velocity) < minSpeedToTurn) return;
    const Quaternion facing = GetObject().Rotation();
    const Quaternion ahead = LookRotation(velocity);
    const float angle = AngleBetween(facing, ahead);
    // The share of the turn that fits in the time: 540 degrees a second for 1/60 s is 9 degrees, a
    // tenth of a turn by 90.
    if (angle > 0) GetObject().SetRotation(Slerp(facing, ahead, turnSpeed * seconds / angle));
}

void NavAgent::PlaceObject() {
    constexpr float rounding = 1e-4f;
    if (Distance(Position(), route->Position()) < rounding) return;
    GetObject().SetPosition(route->Position());
    // `Anchor` compares positions exactly. Without this note it would take the agent's own step
    // for a move by somebody else and plan the path again.
    route->NoteObjectAt(Position());
}

}  // namespace scrap
