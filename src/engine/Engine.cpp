#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraDirector.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace scrap {

namespace {

/// Tunes, pictures and loading take and free blocks of megabytes. By default glibc serves such a block from the
/// heap once one as large has been freed, and what it frees there is kept for the process as fragments; a fixed
/// threshold gives each straight from the system, and back to it when it is freed.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

}  // namespace

Engine::Engine(const Settings& settings) {
    ReturnLargeBlocks();
    for (const std::string& root : settings.contentRoots) Content::AddRoot(root);
    Random() = RandomStream(settings.seed);
}

Engine::~Engine() {
    Scenes::ShutDown();
    EndRun();
}

void Engine::Step(float realSeconds) {
    Time::Advance(realSeconds);
    Scenes::CarryOutRequests();
    Lifecycle::StartPending();

    Input::Update();
    Interface::HandleInput();

    while (Time::NextFixedStep()) {
        Lifecycle::Run(Lifecycle::FixedUpdate);
        Physics::FixedStep();
    }
    Physics::FinishFrame();
    Navigation::Update();

    Lifecycle::Run(Lifecycle::Update);
    Tweens::Update();
    Routines::Update();

    Animator::UpdateAll();
    Lifecycle::Run(Lifecycle::LateUpdate);

    CameraDirector::UpdateAll();

    Renderer::UpdateVisibility();

    Lifecycle::DestroyPending();
    Interface::LayOut();
    // Measured as the interface and the labels have just been laid out, as they will be drawn.
    Canvas::GiveWayAll();

    Store::Commit();
    Audio::Mix(realSeconds);
}

}  // namespace scrap
