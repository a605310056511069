#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace scrap {

class Camera;

/// Pans its object, which carries a camera, with a finger or the mouse, and zooms with a pinch or the wheel.
class MapCameraMoveController : public Component {
public:
    static void Describe(Fields<MapCameraMoveController>& fields);

private:
    void Start() override;
    void Update() override;

    void ReadTouches();
    void ReadPinch(const std::array<Vector2, 2>& fingers);
    void ReadMouse();
    void DragTo(Vector2 pointer);
    void Pan();
    void Zoom();

    Ref<Camera> mainCamera;
    float panSpeed = 20;
    float panMovementTime = 5;
    Vector2 boundsXMinMax{0};
    Vector2 boundsZMinMax{0};
    Vector3 zoomAmount{0};
    float zoomSpeedTouch = 0.1f;
    float zoomSpeedMouse = 5;
    float zoomMovementTime = 5;
    Vector2 zoomAmountMinMax{10, 30};

    Vector3 newPosition{0};
    Vector2 newPanPosition{0};
    Vector2 lastPanPosition{0};
    Vector3 newZoomPosition{0};
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;
    std::array<Vector2, 2> lastZoomPositions{};
};

}  // namespace scrap
