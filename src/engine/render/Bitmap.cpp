#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace scrap {

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            At(x + column, y + row) = source.At(column, row);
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
