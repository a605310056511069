// The components of tests/content/scenes/street.json, which shows the engine at work without any of the game.

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Stick.h"

namespace scrap {
namespace {

constexpr float runningSpeed = 6;

void ShowPace(Animator& animator, Vector3 velocity) {
    animator.SetFloat("RunSpeed", Length(Flattened(velocity)) / runningSpeed);
}

/// Runs where the stick points.
class StickRunner : public Component {
public:
    static void Describe(Fields<StickRunner>& fields) { FIELDS(stick, mover, animator); }

private:
    void Update() override {
        const Vector3 way(stick->Horizontal(), 0, stick->Vertical());
        GetObject().LookAt(Position() + way);
        mover->Move((way * runningSpeed - Axis::up) * Time::Delta());
        ShowPace(*animator, mover->Velocity());
    }

    Ref<Stick> stick;
    Ref<CapsuleMover> mover;
    Ref<Animator> animator;
};

/// Finds its own way to a goal.
class GoalWalker : public Component {
public:
    static void Describe(Fields<GoalWalker>& fields) { FIELDS(goal, agent, animator); }

private:
    void Start() override {
        CallAfter(hesitation, [this] { agent->SetDestination(goal->Position()); });
    }
    void Update() override { ShowPace(*animator, agent->Velocity()); }

    static constexpr float hesitation = 0.3f;

    Ref<Object> goal;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
};

/// Greets whoever runs through it with particles and a panel.
class FinishLine : public Component, public ITriggerListener {
public:
    static void Describe(Fields<FinishLine>& fields) { FIELDS(particles, panel); }

private:
    void OnTriggerEnter(Collider& /*other*/) override {
        particles->Play();
        panel->TweenScale(1, popTime).SetEase(Ease::OutBack);
    }

    static constexpr float popTime = 0.5f;

    Ref<ParticleSystem> particles;
    Ref<Object> panel;
};

REGISTER_TYPE(StickRunner);
REGISTER_TYPE(GoalWalker);
REGISTER_TYPE(FinishLine);

}  // namespace
}  // namespace scrap
