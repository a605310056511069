#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Camera;
class CameraController;
class Material;
class MeshRenderer;
class PlayerController;

/// Keeps the player in sight: opens a hole round him in the cut-out materials of whatever stands in the way.
class CameraXRayController : public Component {
public:
    static void Describe(Fields<CameraXRayController>& fields);

private:
    using Renderers = std::vector<Ref<MeshRenderer>>;

    void Start() override;
    void Update() override;

    /// Nothing, as opposed to an empty list, when the cast misses the player.
    std::optional<Renderers> FindObstacles() const;
    void OpenHolesIn(const Renderers& obstacles);
    void ResizeHole(MeshRenderer& renderer, float size);

    /// It must hold the player's own layer too.
    LayerMask viewObstacleLayer;
    float cutoffSize = 0.3f;
    float raycastRadius = 0.5f;
    /// Those whose hole is open or opening.
    Renderers usedMeshRenderers;
    Table<Ref<MeshRenderer>, Tween> animationTweens;
    Ref<PlayerController> player;
    Ref<CameraController> cameraController;
};

/// The same for one shared material, with a single ray. It stands on a camera.
class CutoffCameraMaskHelper : public Component {
public:
    static void Describe(Fields<CutoffCameraMaskHelper>& fields);

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    Ref<Material> cutOffMaterial;
    LayerMask cutoffLayer;
    Ref<Object> player;
    int cutoffSizePercent = 50;
    Ref<Camera> camera;
    float cutoffValue = 0;
    bool isEnable = false;
    Tween cutOffAnimation;
};

}  // namespace scrap
