#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Turns its object round and round, each cycle in a time of its own.
class Rotator : public Component {
public:
    static void Describe(Fields<Rotator>& fields);

private:
    void OnEnable() override { StartRoutine(Turn()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Turn();

    /// Full turns a cycle about each axis.
    Vector3 axis{0};
    Vector2 time{0};
    Curve curva;
};

/// Bobs its object up and down.
class UpDownMover : public Component {
public:
    static void Describe(Fields<UpDownMover>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine Bob();

    Vector2 randomStartTime{0};
    float moveAmplitude = 0;
    float moveTime = 0;
    Vector3 startPos{0};
    Vector3 finishPos{0};
};

/// Makes its object swell and shrink.
class UpDownScaler : public Component {
public:
    static void Describe(Fields<UpDownScaler>& fields);

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Pulse()); }
    void OnDisable() override;

    Routine Pulse();

    Vector2 randomStartTime{0};
    Vector3 scaleAmplitude{0};
    float scaleTime = 0;
    Curve ease;
    Vector3 startScale{1};
    Vector3 finishScale{1};
};

/// Lets its object drift about within a metre of its place.
class FogAnimation : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { moveTween.Kill(); }

    std::vector<Vector3> pathPoint;
    Vector3 startPoint{0};
    Tween moveTween;
};

}  // namespace scrap
