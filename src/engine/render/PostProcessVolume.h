#pragma once

#include "engine/render/LatestEnabled.h"

namespace scrap {

/// A finish for the picture of the world. The defaults change nothing.
struct PostProcessProfile {
    static void Describe(Fields<PostProcessProfile>& fields);

    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    /// How far the corners darken, from 0 to 1.
    float vignette = 0;
};

/// Holds the profile that the world is drawn with.
class PostProcessVolume : public LatestEnabled<PostProcessVolume> {
public:
    static void Describe(Fields<PostProcessVolume>& fields);

    PostProcessProfile profile;
};

}  // namespace scrap
