#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scrap {

/// An sRGB colour with straight alpha. Content writes a palette name or "#rrggbb[aa]", optionally
/// followed by an alpha ("ink 0.5"), or a list of three or four numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static std::optional<Color> FromHex(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToHex() const;

    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

namespace Colors {
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace scrap
