/*
 * Measures letters straight from the font file and paints them, as distance fields, into one
 * atlas. `Advance` needs only the face, while `GlyphOf` first has `Atlas` create the texture and
 * paint the printable ASCII letters; others are painted when first asked for. Both results are
 * kept per code, failures included.
 */
#include "engine/ui/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <stdexcept>
#include <utility>

#include "engine/render/Texture.h"

namespace scrap {
namespace {

constexpr int atlasSize = 1024;
constexpr int texelsPerSize = 56;
/// The texels from a letter's edge to where its field ends.
constexpr int spread = int(texelsPerSize / Font::fieldPerSize / 2);

}  // namespace

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() {
    if (FT_Init_FreeType(&library) || FT_New_Face(library, SCRAPSIDE_FONT, 0, &face)) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot read the font " SCRAPSIDE_FONT);
    }
    FT_Set_Pixel_Sizes(face, 0, texelsPerSize);
    FT_Property_Set(library, "bsdf", "spread", &spread);
}

// This frees the face too.
Font::~Font() { FT_Done_FreeType(library); }

float Font::Advance(char32_t code) {
    const auto [known, isNew] = advances.try_emplace(code, 0.0f);
    if (isNew && !FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) {
        // Unscaled metrics are in font units: 600 of 1000 per em give 0.6. A letter that fails to
        // load keeps 0.
        known->second = float(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return known->second;
}

const Texture& Font::Atlas() {
    if (!atlas) {
        atlas = std::make_unique<Texture>(Bitmap(atlasSize, atlasSize, {255, 255, 255, 0}));
        // All at once, as painting a letter takes long enough to make a frame late.
        for (char32_t code = ' '; code <= '~'; ++code) glyphs[code] = PaintGlyph(code);
    }
    return *atlas;
}

const Glyph& Font::GlyphOf(char32_t code) {
    Atlas();
    const auto [known, isNew] = glyphs.try_emplace(code);
    if (isNew) known->second = PaintGlyph(code);
    return known->second;
}

Glyph Font::PaintGlyph(char32_t code) {
    // A field made from the plain picture, unlike one made from the outline, copes with overlapping strokes.
    const FT_GlyphSlot slot = face->glyph;
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) || slot->bitmap.rows == 0) return {};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

    const FT_Bitmap& field = slot->bitmap;
    const Vector2Int size(field.width, field.rows);
    // Letters stand in rows: at x 1000 a letter 40 wide would pass 1024, so it starts the next
    // row, past the tallest letter of this one.
    if (cursor.x + size.x > atlasSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + size.y > atlasSize) return {};
    Bitmap& pixels = atlas->EditRows(cursor.y, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) pixels.At(cursor.x + x, cursor.y + y).a = field.buffer[y * field.pitch + x];
    }

    // With its top 40 above the baseline and 54 rows, the bottom lies at -14.
    const Vector2 bottomLeft(slot->bitmap_left, slot->bitmap_top - size.y);
    // The picture's rows run downwards, so the lower edge of the area takes the larger v.
    const Glyph glyph{{bottomLeft / float(texelsPerSize), (bottomLeft + Vector2(size)) / float(texelsPerSize)},
                      {Vector2(cursor.x, cursor.y + size.y) / float(atlasSize),
                       Vector2(cursor.x + size.x, cursor.y) / float(atlasSize)}};
    // One empty texel keeps neighbours from blending into each other.
    cursor.x += size.x + 1;
    shelfHeight = std::max(shelfHeight, size.y + 1);
    return glyph;
}

}  // namespace scrap
