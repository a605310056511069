/*
 * Both components keep the player visible by writing a hole's size and viewport position into
 * material properties. The first sweeps a sphere from the main camera every frame, collects the
 * renderers hit before the player, and tweens holes only in those that join or leave that list.
 * The second casts one ray and tweens a single material when the player becomes hidden or visible.
 * Both aim at the same point of the player, and both kill an old size tween before starting
 * another.
 */
#include "world/camera/CameraCutOut.h"

#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/character/PlayerController.h"
#include "world/camera/CameraController.h"

namespace scrap {
namespace {

constexpr const char* isCutoffShader = "_IsCutOffShader";
constexpr const char* cuttoffSize = "_CuttoffSize";
constexpr const char* cutoutPos = "_CutoutPos";

constexpr float castLength = 100;
constexpr float xRayHoleTime = 0.5f;
constexpr float sharedHoleTime = 1;
constexpr float largestSharedHole = 0.6f;

/// The point of the player that must stay in sight.
Vector3 ChestOf(const Object& player) { return player.Position() + Axis::up; }

bool IsOf(const PhysicsHit& hit, const Object& object) { return &hit.collider->GetObject() == &object; }

bool CanBeCut(const MeshRenderer& renderer) { return renderer.GetMaterial().GetFloat(isCutoffShader) != 0; }

}  // namespace

REGISTER_TYPE(CameraXRayController);
REGISTER_TYPE(CutoffCameraMaskHelper);

void CameraXRayController::Describe(Fields<CameraXRayController>& fields) {
    FIELDS(viewObstacleLayer, cutoffSize, raycastRadius);
    INSPECT(usedMeshRenderers);
}

void CameraXRayController::Start() {
    player = Singleton::GetSingleton<PlayerController>();
    cameraController = Singleton::GetSingleton<CameraController>();
}

void CameraXRayController::Update() {
    // If the sweep misses the player there is no distance to compare obstacles with, so the frame
    // is skipped: the list stays as it was and the holes keep their last position.
    const std::optional<Renderers> obstacles = FindObstacles();
    if (!obstacles) return;
    OpenHolesIn(*obstacles);

    const Vector3 center = cameraController->MainCamera().WorldToViewportPoint(ChestOf(player->GetObject()));
    // OpenHolesIn has just replaced this list, so it holds current obstacles only. A hole that is
    // closing is no longer moved and shrinks where it was.
    for (const auto& renderer : usedMeshRenderers) {
        if (CanBeCut(*renderer)) renderer->GetMaterial().SetVector(cutoutPos, {center, 0});
    }
}

std::optional<CameraXRayController::Renderers> CameraXRayController::FindObstacles() const {
    const Object& body = player->GetObject();
    const Vector3 eye = cameraController->MainCamera().Position();
    const Ray ray{eye, Normalized(ChestOf(body) - eye)};
    const std::vector<PhysicsHit> hits = Physics::SweepSphere(ray, raycastRadius, castLength, viewObstacleLayer);
    // The player's own hit is the yardstick for all the others, so it must be found before any
    // obstacle is judged. A player beyond castLength counts as missed.
    const auto playerHit = std::ranges::find_if(hits, [&](const PhysicsHit& hit) { return IsOf(hit, body); });
    if (playerHit == hits.end()) return std::nullopt;

    Renderers obstacles;
    for (const PhysicsHit& hit : hits) {
        // Half a radius is kept clear in front of the player, so that things right beside him are
        // not cut. With a radius of 0.5 and the player hit at 12, a hit at 11.8 is dropped and one
        // at 11.7 is kept.
        if (IsOf(hit, body) || hit.distance > playerHit->distance - raycastRadius / 2) continue;
        for (const auto& renderer :
             hit.collider->GetObject().GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly)) {
            // Two colliders can lead to the same renderer, for instance when one object is a child
            // of the other.
            AddUnique(obstacles, renderer);
        }
    }
    return obstacles;
}

void CameraXRayController::OpenHolesIn(const Renderers& obstacles) {
    // The old list is compared with the new one before it is replaced. A renderer in both keeps
    // its running tween, which would otherwise restart every frame. The null test is for renderers
    // destroyed since the last frame.
    for (const auto& renderer : usedMeshRenderers) {
        if (renderer && !Contains(obstacles, renderer)) ResizeHole(*renderer, 0);
    }
    for (const auto& renderer : obstacles) {
        if (!Contains(usedMeshRenderers, renderer)) ResizeHole(*renderer, cutoffSize);
    }
    usedMeshRenderers = obstacles;
}

void CameraXRayController::ResizeHole(MeshRenderer& renderer, float size) {
    if (!CanBeCut(renderer)) return;
    // Forgets the renderers that went with their location.
    animationTweens.Remove(nullptr);
    // The first use of a renderer creates its entry. The earlier tween must go, or opening and
    // closing would write the same property against each other.
    Tween& tween = animationTweens[renderer];
    tween.Kill();
    tween = renderer.GetMaterial().TweenFloat(cuttoffSize, size, xRayHoleTime);
}

void CutoffCameraMaskHelper::Describe(Fields<CutoffCameraMaskHelper>& fields) {
    FIELDS(cutOffMaterial, cutoffLayer, player, cutoffSizePercent);
    INSPECT(isEnable);
}

void CutoffCameraMaskHelper::OnCreate() {
    camera = GetObject().RequireComponent<Camera>();
    cutOffMaterial->SetFloat(cuttoffSize, 0);
    cutOffMaterial->SetVector(cutoutPos, Vector4(0));
    // The percentage is a share of the largest hole: 50 gives 0.6 * 0.5 = 0.3.
    cutoffValue = Lerp(0.0f, largestSharedHole, cutoffSizePercent / 100.0f);
}

void CutoffCameraMaskHelper::Update() {
    const Vector3 chest = ChestOf(*player);
    const Vector3 center = camera->WorldToViewportPoint(chest);
    cutOffMaterial->SetVector(cutoutPos, {Clamp01(center.x), Clamp01(center.y), center.z, 0});

    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(chest));
    const std::optional<PhysicsHit> hit = Physics::Raycast(ray, infinity, cutoffLayer);
    // A ray that hits nothing counts as a clear view, unlike the sweep above, which gives no
    // answer when it misses the player.
    const bool isHidden = hit && !IsOf(*hit, *player);
    // Only a change goes further; without this the tween would be killed and restarted every frame
    // and never finish.
    if (isHidden == isEnable) return;
    isEnable = isHidden;
    cutOffAnimation.Kill();
    cutOffAnimation = cutOffMaterial->TweenFloat(cuttoffSize, isHidden ? cutoffValue : 0, sharedHoleTime);
}

void CutoffCameraMaskHelper::OnDestroy() {
    // The tween has to stop before the size is reset, or it could write to the material again. The
    // reset matters because other objects may share the material and would keep the hole.
    cutOffAnimation.Kill();
    if (cutOffMaterial) cutOffMaterial->SetFloat(cuttoffSize, 0);
}

}  // namespace scrap
