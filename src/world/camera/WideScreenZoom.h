#pragma once

#include "engine/camera/CameraStage.h"

namespace scrap {

/// The cameras are set for an upright phone. In a wide window this narrows the view, so that things stay large.
class WideScreenZoom : public CameraStage {
public:
    static void Describe(Fields<WideScreenZoom>& fields);

    void Adjust(Shot& shot, ShotStep after) override;

private:
    /// The share of the vertical field of view that a wide window keeps.
    float wideShare = 0.75f;
};

}  // namespace scrap
