/*
 * Moves a camera rig smoothly after touch or mouse input. Input only shifts two targets, one for
 * the position of the rig and one for the zoom; `Pan` and `Zoom` then clamp these in each frame
 * and go part of the way towards them. The movement thus runs on for a while after the finger is
 * lifted.
 */
#include "regions/map/MapCameraMoveController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace scrap {
namespace {

/// The ground is seen at a slant, so dragging up and down covers more of it.
constexpr float forwardPanFactor = 2;

}  // namespace

REGISTER_TYPE(MapCameraMoveController);

void MapCameraMoveController::Describe(Fields<MapCameraMoveController>& fields) {
    FIELDS(mainCamera, panSpeed, panMovementTime, boundsXMinMax, boundsZMinMax, zoomAmount, zoomSpeedTouch,
           zoomSpeedMouse, zoomMovementTime, zoomAmountMinMax);
}

void MapCameraMoveController::Start() {
    // Both targets start where the objects stand, or the first frames would pull them towards
    // zero.
    newPosition = Position();
    newZoomPosition = mainCamera->GetObject().LocalPosition();
}

void MapCameraMoveController::Update() {
    if (Input::IsTouchSupported()) {
        ReadTouches();
    } else {
        ReadMouse();
    }
    Pan();
    Zoom();
}

void MapCameraMoveController::ReadTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 2) return ReadPinch({touches[0].position, touches[1].position});

    // Makes the next pinch start from its own finger distance and not from that of the last one.
    wasZoomingLastFrame = false;
    if (touches.size() != 1) return;
    const Touch& touch = touches[0];
    if (touch.phase == TouchPhase::Began) {
        lastPanPosition = touch.position;
        panFingerId = touch.fingerId;
    } else if (touch.phase == TouchPhase::Moved && touch.fingerId == panFingerId) {
        DragTo(touch.position);
    }
}

void MapCameraMoveController::ReadPinch(const std::array<Vector2, 2>& fingers) {
    // The first frame of a pinch only stores the fingers, as there is no earlier distance to
    // compare with.
    if (wasZoomingLastFrame) {
        const float before = glm::distance(lastZoomPositions[0], lastZoomPositions[1]);
        // With a speed of 0.1, fingers that move from 100 to 120 apart add `zoomAmount` twice.
        newZoomPosition += zoomAmount * (glm::distance(fingers[0], fingers[1]) - before) * zoomSpeedTouch;
    }
    lastZoomPositions = fingers;
    wasZoomingLastFrame = true;
}

void MapCameraMoveController::ReadMouse() {
    // Set before the drag below, so the frame of the press itself moves nothing.
    if (Input::WasPointerPressed()) lastPanPosition = Input::PointerPosition();
    if (Input::IsPointerHeld()) DragTo(Input::PointerPosition());
    newZoomPosition += zoomAmount * Input::Wheel() * zoomSpeedMouse;
}

void MapCameraMoveController::DragTo(Vector2 pointer) {
    newPanPosition = pointer;
    // Old minus new, so the ground follows the pointer. As a share of the screen, the result does
    // not depend on the resolution: half a width to the left at speed 20 shifts the target by 10.
    const Vector2 moved = (lastPanPosition - newPanPosition) / Vector2(Screen::Size());
    newPosition += Vector3(moved.x, 0, moved.y * forwardPanFactor) * panSpeed;
    lastPanPosition = newPanPosition;
}

void MapCameraMoveController::Pan() {
    // The target itself is clamped, so dragging past the edge stores up no distance that would
    // have to be dragged back.
    newPosition.x = glm::clamp(newPosition.x, boundsXMinMax.x, boundsXMinMax.y);
    newPosition.z = glm::clamp(newPosition.z, boundsZMinMax.x, boundsZMinMax.y);
    GetObject().SetPosition(Lerp(Position(), newPosition, std::min(1.0f, panMovementTime * Time::Delta())));
}

void MapCameraMoveController::Zoom() {
    newZoomPosition.y = glm::clamp(newZoomPosition.y, zoomAmountMinMax.x, zoomAmountMinMax.y);
    // The camera sits on the negative side of z, so the limits swap and change sign: 10 to 30
    // becomes -30 to -10.
    newZoomPosition.z = glm::clamp(newZoomPosition.z, -zoomAmountMinMax.y, -zoomAmountMinMax.x);
    // A long frame lands on the target rather than beyond it.
    const float step = std::min(1.0f, zoomMovementTime * Time::Delta());
    if (mainCamera->orthographic) {
        // Here the y of the zoom target serves as the view size, and the camera itself stays in
        // place.
        mainCamera->orthographicSize = Lerp(mainCamera->orthographicSize, newZoomPosition.y, step);
    } else {
        Object& camera = mainCamera->GetObject();
        camera.SetLocalPosition(Lerp(camera.LocalPosition(), newZoomPosition, step));
    }
}

}  // namespace scrap
