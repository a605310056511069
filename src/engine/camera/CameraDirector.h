#pragma once

#include "engine/camera/VirtualCamera.h"

namespace scrap {

/// Stands beside or above the real `Camera` and gives it the shot of the leading `VirtualCamera`, blending when the
/// lead changes, and shaken by impulses.
class CameraDirector : public Component {
public:
    static void Describe(Fields<CameraDirector>& fields);

    /// The virtual camera that it shows or blends to; null when there is none.
    VirtualCamera* Current() const { return current.Get(); }
    bool IsBlending() const { return blendStart.has_value(); }

    /// Moves the cameras of all enabled directors. Only the engine calls it.
    static void UpdateAll();

    float blendTime = 1;
    Ease blendEase = Ease::InOutSine;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Direct();
    Shot Blend(const Shot& goal);

    Ref<VirtualCamera> current;
    /// The last shot, without the shake.
    std::optional<Shot> shown;
    std::optional<Shot> blendStart;
    float blendElapsed = 0;
};

}  // namespace scrap
