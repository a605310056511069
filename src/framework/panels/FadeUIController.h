#pragma once

#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

class CanvasGroup;

/// The cover that hides the world, and blocks touches, while the player respawns.
class FadeUIController : public Component, public ISingletonObject {
public:
    static void Describe(Fields<FadeUIController>& fields);

    void FadeIn(float time);
    void FadeOut(float time);

private:
    void OnCreate() override;

    Ref<CanvasGroup> fadeImage;
};

}  // namespace scrap
