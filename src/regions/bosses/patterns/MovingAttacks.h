#pragma once

#include "regions/bosses/patterns/TelegraphedAttack.h"

namespace scrap {

class ParticleSystem;

/// A pattern that strikes again and again while the boss moves.
class MovingAttack : public TelegraphedAttack {
public:
    static void Describe(Fields<MovingAttack>& fields);

    void Init(RegionBossControllerBase& boss) override;

protected:
    /// Strikes at once and then every `attackEveryTime`, with the trail playing.
    void StartStriking(Push push);
    void StopStriking();

private:
    Routine StrikeRepeatedly(Push push);

    float attackEveryTime = 0.1f;
    Ref<ParticleSystem> onAttackTrail;
    RoutineHandle attackRoutine;
};

/// A charge straight ahead, along a lane that shortens as the boss runs.
class LineRunRegionBossAttack : public MovingAttack {
public:
    static void Describe(Fields<LineRunRegionBossAttack>& fields);

    void Init(RegionBossControllerBase& boss) override;

private:
    Routine Perform() override;

    /// The length of the charge, in attack radii.
    float attackRadiusCoef = 1;
    float attackRunSpeed = 10;
    Ref<Object> attackVisualizerParrent;
    float attackRunDistance = 0;
    Vector3 startVisualizerScale{1};
};

/// A spin that drifts after the target.
class RotateRegionBossAttack : public MovingAttack {
public:
    static void Describe(Fields<RotateRegionBossAttack>& fields);

    /// The spin runs on the attack object, so that it ends when the boss dies.
    RoutineHandle Attack(RegionBossControllerBase& boss) override {
        regionBossControllerBase = boss;
        return StartRoutine(WholeAttack());
    }

private:
    void OnDisable() override { rotateCharacterTween.Kill(); }
    Routine Perform() override;
    void FollowTarget() const;

    float attackTime = 0;
    float rotateSpeed = 360;
    /// The share of the way to the target that it covers in a second.
    float moveToPointSpeed = 0;
    Tween rotateCharacterTween;
};

}  // namespace scrap
