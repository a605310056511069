#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace scrap {

inline Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

/// A colour in four bytes.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Vector4 color) {
        const Vector4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
        return {uint8_t(scaled.x), uint8_t(scaled.y), uint8_t(scaled.z), uint8_t(scaled.w)};
    }
    static Pixel From(Color color) { return From(scrap::ToVector(color)); }
    Vector4 ToVector() const { return Vector4(r, g, b, a) / 255.0f; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, rows from the top, alpha not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    const Pixel* Row(int y) const { return pixels.data() + size_t(y) * width; }
    Pixel* Row(int y) { return pixels.data() + size_t(y) * width; }

    /// Copies `source` so that its top left corner is at (x, y); what does not fit is left out.
    void Paste(const Bitmap& source, int x, int y);
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// A bitmap kept as runs of equal pixels, for a picture that waits long before it is drawn. Painted pictures with
/// clear margins and flat faces take a few times less room so; unpacking gives back every pixel as it was.
class PackedBitmap {
public:
    PackedBitmap() = default;
    explicit PackedBitmap(const Bitmap& bitmap);

    int Width() const { return width; }
    int Height() const { return height; }
    Bitmap Unpack() const;
    /// Writes its pixels into `target`, its top left corner at `corner`; it must fit.
    void UnpackInto(Bitmap& target, Vector2Int corner) const;
    /// What its pixels take.
    size_t Bytes() const { return colors.size() * sizeof(Pixel) + lengths.size() * sizeof(uint16_t); }

private:
    int width = 0;
    int height = 0;
    /// The n-th run is `lengths[n]` times `colors[n]`.
    std::vector<Pixel> colors;
    std::vector<uint16_t> lengths;
};

}  // namespace scrap
