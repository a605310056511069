#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CameraController;
class CapsuleMover;
class CharacterAnimationController;
class Modifier;

/// Walks the player by the stick, as seen from the camera, and carries knock-backs.
class PlayerMoveController : public Component {
public:
    static void Describe(Fields<PlayerMoveController>& fields);

    void Initialization(CapsuleMover& mover, CharacterAnimationController& animation, float moveSpeed,
                        Modifier* modifier);
    void SetSpeedWithModifier(float modifier) { MoveSpeed = baseMoveSpeed * modifier; }
    /// Moves the player about `force` / 2000 metres at the usual mass, and never downwards.
    void AddForce(Vector3 direction, float force);

    /// The last stick reading.
    Vector3 JoystickDelta() const { return joystickDelta; }

    /// While off the player neither walks, turns nor falls.
    bool IsWork = false;
    /// Whether it feeds the run blend.
    bool IsControllAnimationSpeed = false;
    /// True in frames in which the stick moved the player.
    bool IsMove = false;
    float MoveSpeed = 0;

private:
    void Update() override;
    Vector3 GetMoveDelta();
    void FeedRunBlend();
    Routine CarryImpact();

    float mass = 80;
    /// The push that is still to be applied.
    Vector3 impact{0};
    float baseMoveSpeed = 0;
    float animationSpeed = 0;
    Vector3 joystickDelta{0};
    Ref<CameraController> cameraController;
    Ref<CapsuleMover> characterController;
    Ref<CharacterAnimationController> characterAnimationController;
    RoutineHandle forceRoutine;
};

}  // namespace scrap
