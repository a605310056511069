#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace scrap {

class MeshRenderer;
class ParticleSystem;
class Renderer;

/// Keeps things switched off while no camera sees its check renderer, which itself draws nothing.
class NotVisisbleComponentsDisabler : public Component {
public:
    static void Describe(Fields<NotVisisbleComponentsDisabler>& fields);

private:
    void OnCreate() override;

    void SwitchAll(bool isOn) const;

    Ref<MeshRenderer> checkMeshRenderer;
    std::vector<Ref<Component>> controllComponents;
    std::vector<Ref<Renderer>> controllRenderers;
    std::vector<Ref<Object>> controllObjects;
    std::vector<Ref<ParticleSystem>> controllParticles;
};

/// Runs an authored list of calls whenever the renderer on its object comes into view.
class BecomeVisibleChecker : public Component {
public:
    static void Describe(Fields<BecomeVisibleChecker>& fields);

private:
    void OnCreate() override;

    SceneEvent OnBecomeVisible;
};

}  // namespace scrap
