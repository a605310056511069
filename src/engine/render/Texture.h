#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace scrap {

/// A bitmap to draw with. It needs no graphics context: changes are uploaded when it is next drawn.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    enum class Sampling {
        Smooth,     ///< bilinear; right for distance fields
        Mipmapped,  ///< stays smooth when drawn small
        Repeating,  ///< bilinear and tiled
    };

    explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Smooth)
        : bitmap(std::move(bitmap)), sampling(sampling) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const Bitmap& Pixels() const { return bitmap; }
    Sampling GetSampling() const { return sampling; }
    Bitmap& Edit() {
        isChanged = true;
        return bitmap;
    }

private:
    friend class GpuResources;

    Bitmap bitmap;
    Sampling sampling;
    mutable bool isChanged = true;
    /// Stands for its copy on the graphics card.
    mutable std::shared_ptr<const void> token;
};

}  // namespace scrap
