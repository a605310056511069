#pragma once

#include "engine/scene/Component.h"
#include "framework/registry/Singleton.h"

namespace scrap {

class Camera;
class ImpulseSource;

/// Shakes the position of the camera that it stands on.
class CameraShaker : public Component, public ISingletonObject {
public:
    struct CameraShakePreset {
        static void Describe(Fields<CameraShakePreset>& fields);

        float duration = 0;
        float strench = 3;
        int vibrato = 10;
        float randomless = 90;
        bool fadeout = true;
    };

    void OnSingletonCreate() override;

    /// A running shake is completed first, so shakes never add up.
    void Shake(const CameraShakePreset& preset, bool isUseTimeScale = true);

private:
    Ref<Camera> camera;
};

/// Fires an impulse when a scene event asks for it.
class ImpulsTester : public Component {
public:
    static void Describe(Fields<ImpulsTester>& fields);

    void Impulse();

private:
    Ref<ImpulseSource> impulseSource;
};

/// Fires an impulse once, a second after it starts.
class FirstShaker : public Component {
public:
    static void Describe(Fields<FirstShaker>& fields);

private:
    void Start() override;

    Ref<ImpulseSource> impulseSource;
};

}  // namespace scrap
