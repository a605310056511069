/*
 * Runs the attacks in which the boss hits repeatedly while on the move. Both patterns telegraph
 * first, then start a separate strike routine and move the boss frame by frame beside it, and stop
 * the strikes when the move is over. The charge measures its length in distance and the spin in
 * time. The strike routine has no end of its own, so a StartStriking needs its StopStriking.
 */
#include "regions/bosses/patterns/MovingAttacks.h"

#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "framework/common/Extensions.h"
#include "player/body/CharacterAnimationController.h"
#include "regions/bosses/RegionBossCharacterStats.h"
#include "regions/bosses/RegionBossControllerBase.h"

namespace scrap {

namespace {

/// While it lasts, those who walk pass through the body: a charge strikes whoever stands in its lane, and carries
/// nobody along.
class PassableBody {
public:
    explicit PassableBody(const Object& owner) : body(owner.GetComponent<Collider>()) {
        if (body) body->blocksWalkers = false;
    }
    // A copy would make the body block walkers again as soon as it was destroyed, in the middle of
    // the charge.
    PassableBody(const PassableBody&) = delete;
    PassableBody& operator=(const PassableBody&) = delete;
    ~PassableBody() {
        if (body) body->blocksWalkers = true;
    }

private:
    Ref<Collider> body;
};

}  // namespace

REGISTER_TYPE(LineRunRegionBossAttack);
REGISTER_TYPE(RotateRegionBossAttack);

void MovingAttack::Describe(Fields<MovingAttack>& fields) {
    fields.Base<TelegraphedAttack>();
    FIELDS(attackEveryTime, onAttackTrail);
}

void MovingAttack::Init(RegionBossControllerBase& boss) {
    onAttackTrail->Stop();
    TelegraphedAttack::Init(boss);
}

void MovingAttack::StartStriking(Push push) {
    // Stops an earlier loop before its handle is overwritten; otherwise two loops could strike at
    // once, one of them out of reach of StopStriking.
    attackRoutine.Stop();
    attackRoutine = StartRoutine(StrikeRepeatedly(push));
    onAttackTrail->Play();
    regionBossControllerBase->characterAnimationController->SetAnimation(AnimationKeys::RegionBossMelleeAttackMiddle);
}

void MovingAttack::StopStriking() {
    onAttackTrail->Stop();
    attackRoutine.Stop();
}

Routine MovingAttack::StrikeRepeatedly(Push push) {
    while (true) {
        Strike(HapticType::Heavy, push);
        co_await Seconds(attackEveryTime);
    }
}

void LineRunRegionBossAttack::Describe(Fields<LineRunRegionBossAttack>& fields) {
    fields.Base<MovingAttack>();
    FIELDS(attackRadiusCoef, attackRunSpeed, attackVisualizerParrent);
}

void LineRunRegionBossAttack::Init(RegionBossControllerBase& boss) {
    // An attack radius of 4 and a coefficient of 1.5 give a run of 6, and the lane is stretched to
    // 6 along z to match.
    attackRunDistance = boss.stats->attackRadius * attackRadiusCoef;
    startVisualizerScale = {1, 1, attackRunDistance};
    attackVisualizerParrent->SetLocalScale(startVisualizerScale);
    MovingAttack::Init(boss);
}

Routine LineRunRegionBossAttack::Perform() {
    co_await Telegraph();
    StartStriking(Push::No);
    // Lives in the routine's frame up to the end of Perform, so the body is passable throughout
    // the run.
    const PassableBody passable(regionBossControllerBase->GetObject());
    for (float distanceRun = 0; distanceRun < attackRunDistance;) {
        const float step = attackRunSpeed * Time::Delta();
        regionBossControllerBase->navMeshAgent->Move(GetObject().Forward() * step);
        // Adds up the steps asked for, not the ground covered, so a boss that is held up still
        // finishes its charge. At speed 10 and 0.02 s a frame, a step is 0.2.
        distanceRun += step;
        attackVisualizerParrent->SetLocalScale(WithZ(startVisualizerScale, attackRunDistance - distanceRun));
        co_await NextFrame();
    }
    StopStriking();
    HideVisualizers();
    // Back to full length for the next telegraph, and after the hiding, so that the restored lane
    // is not seen.
    attackVisualizerParrent->SetLocalScale(startVisualizerScale);
}

void RotateRegionBossAttack::Describe(Fields<RotateRegionBossAttack>& fields) {
    fields.Base<MovingAttack>();
    FIELDS(attackTime, rotateSpeed, moveToPointSpeed);
}

Routine RotateRegionBossAttack::Perform() {
    const Vector3 punch{0.1f};
    const Vector3 halfTurn{0, 180, 0};
    // Not awaited: it runs beside the telegraph and fills its second half. With a wind-up of 1 s
    // it starts at 0.5 s and lasts 0.5 s.
    attackVisualizer->GetObject().PunchScale(punch, attackStartTime / 2).SetDelay(attackStartTime / 2);
    co_await Telegraph();

    StartStriking(Push::Yes);
    rotateCharacterTween = regionBossControllerBase->GetObject().TweenSpin(halfTurn, rotateSpeed);
    // Speed-based, so `rotateSpeed` counts degrees a second: at 360 a half turn takes 0.5 s. Each
    // loop goes on from where the last one ended, until the tween is killed here or in OnDisable.
    rotateCharacterTween.SetSpeedBased().SetEase(Ease::Linear).SetLoops(endless, Loop::Incremental);
    for (float spinTime = 0; spinTime < attackTime; spinTime += Time::Delta()) {
        FollowTarget();
        co_await NextFrame();
    }
    rotateCharacterTween.Kill();
    StopStriking();
    FadeVisualizersOut(attackEndTime);
}

void RotateRegionBossAttack::FollowTarget() const {
    const RegionBossControllerBase& boss = *regionBossControllerBase;
    // Covers a share of the gap that is left, so the boss slows as it closes in: with a gap of 5,
    // a speed of 2 and a frame of 0.02 s, it moves 0.2.
    if (boss.target) boss.navMeshAgent->Move((boss.target->Position() - Position()) * moveToPointSpeed * Time::Delta());
}

}  // namespace scrap
