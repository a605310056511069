#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/Area.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace scrap {

class Texture;

/// A letter's picture in the atlas.
struct Glyph {
    /// Around the pen on the baseline, at a size of 1; empty for a blank.
    Area area;
    Area uv;
};

/// The interface's one typeface, as a distance field. Measuring paints nothing.
class Font {
public:
    /// How much the field changes over the letters' size, and how far it lets a letter be thickened.
    static constexpr float fieldPerSize = 2;
    static constexpr float heaviestWeight = 0.22f;
    static constexpr float capHeight = 0.7f;

    /// It never changes, so all runs share it. Throws when the font's file is missing.
    static Font& Get();
    ~Font();

    /// At a size of 1.
    float Advance(char32_t code);
    const Glyph& GlyphOf(char32_t code);
    const Texture& Atlas();

private:
    Font();
    Glyph PaintGlyph(char32_t code);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unique_ptr<Texture> atlas;
    Vector2Int cursor{0};
    int shelfHeight = 0;
};

}  // namespace scrap
