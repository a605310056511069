#pragma once

#include <limits>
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

    /// From `first` up to but without `end`; none at first.
    struct Rows {
        int first = std::numeric_limits<int>::max();
        int end = 0;
    };

    explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Smooth)
        : bitmap(std::move(bitmap)), sampling(sampling) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const Bitmap& Pixels() const { return bitmap; }
    Sampling GetSampling() const { return sampling; }
    Bitmap& Edit() { return EditRows(0, bitmap.Height()); }
    /// Only these rows are uploaded again.
    Bitmap& EditRows(int first, int count) {
        changedRows = {std::min(changedRows.first, first), std::max(changedRows.end, first + count)};
        return bitmap;
    }

private:
    friend class GpuResources;

    Bitmap bitmap;
    Sampling sampling;
    mutable Rows changedRows;
    /// Stands for its copy on the graphics card.
    mutable std::shared_ptr<const void> token;
};

}  // namespace scrap
