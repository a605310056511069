/*
 * Copies pixel rectangles, squeezes a bitmap into runs and back, and writes PNG files. Packing
 * walks the pixels row by row from the top and unpacking replays the runs in that same order, so
 * the two must change together. Pixels are overwritten, not blended.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace scrap {

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // At x = -2 a source 5 wide gives its columns 2 to 4 to the target's 0 to 2; without an
    // overlap nothing is copied.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            At(x + column, y + row) = source.At(column, row);
        }
    }
}

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : width(bitmap.Width()), height(bitmap.Height()) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            // A length has 16 bits, so 90000 equal pixels become runs of 65535 and 24465.
            if (!colors.empty() && colors.back() == pixel && lengths.back() < UINT16_MAX) {
                ++lengths.back();
            } else {
                colors.push_back(pixel);
                lengths.push_back(1);
            }
        }
    }
    colors.shrink_to_fit();
    lengths.shrink_to_fit();
}

Bitmap PackedBitmap::Unpack() const {
    Bitmap bitmap(width, height);
    UnpackInto(bitmap, {0, 0});
    return bitmap;
}

void PackedBitmap::UnpackInto(Bitmap& target, Vector2Int corner) const {
    int y = 0, x = 0;
    for (size_t run = 0; run < colors.size(); ++run) {
        // Runs go on from one row into the next.
        for (int left = lengths[run]; left > 0;) {
            // With width 4, a run of 6 that starts at x = 3 is written as 1, 4 and 1.
            const int count = std::min(left, width - x);
            std::fill_n(target.Row(corner.y + y) + corner.x + x, count, colors[run]);
            left -= count;
            x += count;
            if (x == width) x = 0, ++y;
        }
    }
}

void Bitmap::SavePng(const std::string& path) const {
    constexpr int channels = sizeof(Pixel);
    if (!stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace scrap
