#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Shakes the camera. A shake runs to its end whatever becomes of its source.
class ImpulseSource : public Component {
public:
    static void Describe(Fields<ImpulseSource>& fields);

    /// Works on an inactive object too.
    void Emit();
    /// What all running shakes add to a camera at `position`, in the camera's own axes.
    static Vector3 ShakeAt(Vector3 position);

    /// In metres.
    float amplitude = 0.25f;
    float duration = 0.35f;
    /// Swings a second.
    float frequency = 14;
    /// The shake weakens with the camera's distance, to nothing at this one; 0 is felt everywhere.
    float range = 0;
};

}  // namespace scrap
