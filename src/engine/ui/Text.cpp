/*
 * Paints a string character by character from a laid out `TextBlock`, which is built on first need
 * and dropped when the text changes. Indices count the block's characters, not bytes, and `poses`
 * follows the same numbering to shift, tint, fade or scale single ones. `revealed` cuts off the
 * end of the text for typing. Painting and `InkArea` both fit the block to their area before they
 * read its pens, extent or shrink.
 */
#include "engine/ui/Text.h"

#include "engine/core/Lists.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlock.h"

namespace scrap {
namespace {

/// How much bolder than the typeface the letters are, as a part of their size.
constexpr float letterWeight = 0.018f;
/// The part of its place that an icon fills, and its outline against that of the letters.
constexpr float iconFill = 0.92f;
constexpr float iconOutline = 0.7f;

/// With a `rim` it paints the icon's outline.
void PaintIcon(Painter& painter, const Sprite& icon, const Area& room, Color color, float rim) {
    const Area place = room.Fitting(icon.Region().size);
    if (rim <= 0) return painter.DrawSprite(icon, place, color);
    // A sprite has no weight to add as a glyph has, so copies shifted by the rim form the outline;
    // the icon painted later covers their middle.
    for (Vector2 direction : Painter::OutlineDirections())
        painter.DrawSprite(icon, place.Moved(direction * rim), color);
}

}  // namespace

REGISTER_TYPE(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>();
    FIELDS(text, size, align, wrap, rich, overrideTags, outline, shadow, outlineColor, icons);
    INSPECT(revealed);
    ACTIONS(SetText);
}

// Typing ends even when the text is the same, but poses and the layout are dropped only for a new
// one.
void Text::SetText(std::string value) {
    typing.Kill();
    revealed = 1;
    if (value == text) return;
    text = std::move(value);
    poses.clear();
    block.reset();
    if (GetRect().IsSizedByContent()) GetRect().MarkLayoutDirty();
}

Tween Text::TweenTyping(std::string value, float duration) {
    // This must come first, as it kills the running typing and sets `revealed` to 1.
    SetText(std::move(value));
    revealed = 0;
    return typing = Tweens::Value(*this, 0.0f, 1.0f, duration, [this](float part) { revealed = Clamp01(part); });
}

TextBlock& Text::Block() {
    if (!block)
        block = std::make_shared<TextBlock>(text, TextBlock::Settings{size, rich, wrap, FractionOf(align).x, icons});
    return *block;
}

int Text::CharacterCount() { return Count(Block().Characters()); }

Text::CharacterPose Text::PoseOf(int index) const {
    return index >= 0 && index < Count(poses) ? poses[index] : CharacterPose();
}

// Grows `poses` on first use, to one more than the characters: with 5 characters, index 9 or -1
// gets slot 5. The reference holds until `poses` is resized or cleared.
Text::CharacterPose& Text::EditPose(int index) {
    // The spare last one takes the changes to characters that do not exist.
    const int count = CharacterCount();
    poses.resize(count + 1);
    return poses[index >= 0 && index < count ? index : count];
}

template <class T>
Tween Text::TweenPose(int index, T CharacterPose::*member, T end, float duration) {
    // The pose is looked up anew at each step, since `SetText` may have cleared `poses` in
    // between.
    return Tweens::To(
        *this, [=, this] { return PoseOf(index).*member; }, [=, this](T value) { EditPose(index).*member = value; },
        end, duration);
}

Tween Text::TweenCharacterOffset(int index, Vector2 end, float duration) {
    return TweenPose(index, &CharacterPose::offset, end, duration);
}

Tween Text::TweenCharacterColor(int index, Color end, float duration) {
    // The blend restarts at 0, so the character turns from the text's colour to `end`.
    EditPose(index).color = end;
    EditPose(index).recolored = 0;
    return TweenPose(index, &CharacterPose::recolored, 1.0f, duration);
}

Tween Text::TweenCharacterAlpha(int index, float end, float duration) {
    return TweenPose(index, &CharacterPose::alpha, end, duration);
}

Vector2 Text::PreferredSize(float width) { return Block().Measure(width); }

void Text::Paint(Painter& painter, const Area& area) {
    Block().FitInto(area.Size());
    const Vector2 extent = Block().Extent() * Block().Shrink();
    // Y grows upwards. With centred text of 100 by 20, the corner lies 50 left of the middle and
    // 10 above it.
    const Vector2 topLeft = area.At(FractionOf(align)) + extent * (Vector2(0, 1) - FractionOf(align));
    // All outlines go first, or each would bite into the letter before it.
    if (outline > 0 && shadow > 0) PaintCharacters(painter, topLeft, true, {0, -shadow});
    if (outline > 0) PaintCharacters(painter, topLeft, true, {0, 0});
    PaintCharacters(painter, topLeft, false, {0, 0});
}

// Follows the placement in `PaintCharacters` but leaves out the outline, the shadow and the added
// letter weight.
std::optional<Area> Text::InkArea(const Area& area) {
    Block().FitInto(area.Size());
    const float shrink = Block().Shrink();
    const Vector2 extent = Block().Extent() * shrink;
    const Vector2 origin = area.At(FractionOf(align)) + extent * (Vector2(0, 1) - FractionOf(align));
    // The same rounding as in `PaintCharacters`: 10 characters at 0.26 show 3.
    const int shown = RoundToInt(revealed * float(CharacterCount()));
    std::optional<Area> ink;
    for (int i = 0; i < shown; ++i) {
        const TextBlock::Character& character = Block().Characters()[i];
        const CharacterPose pose = PoseOf(i);
        if (character.code <= ' ' || pose.alpha <= 0) continue;
        const Vector2 middle(character.advance / 2, character.size * Font::capHeight / 2);
        const Vector2 center = origin + (character.pen + middle) * shrink + pose.offset;
        const float scale = shrink * pose.scale;
        Area place = Area::Around(center, Vector2(character.advance * scale * iconFill));
        if (!character.icon) {
            const Glyph& glyph = Font::Get().GlyphOf(character.code);
            place = {center + (glyph.area.min * character.size - middle) * scale,
                     center + (glyph.area.max * character.size - middle) * scale};
        }
        ink = ink ? Area{glm::min(ink->min, place.min), glm::max(ink->max, place.max)} : place;
    }
    return ink;
}

void Text::PaintCharacters(Painter& painter, Vector2 origin, bool isOutline, Vector2 shift) {
    const float shrink = Block().Shrink();
    const int shown = RoundToInt(revealed * float(CharacterCount()));
    for (int i = 0; i < shown; ++i) {
        const TextBlock::Character& character = Block().Characters()[i];
        if (character.code <= ' ') continue;
        const CharacterPose pose = PoseOf(i);
        // Scaling works from the character's middle, halfway along its advance and up its
        // capitals, so a pose grows it in place.
        const Vector2 middle(character.advance / 2, character.size * Font::capHeight / 2);
        const Vector2 center = origin + (character.pen + middle + shift * character.size) * shrink + pose.offset;
        const float scale = shrink * pose.scale;
        // A tag's colour still takes the text's alpha, so fading the text fades tagged words too.
        const Color tagged = overrideTags || !character.color ? GetColor() : *character.color * WithAlpha({}, Alpha());
        Color color = Lerp(tagged, pose.color, pose.recolored);
        color.a *= Clamp01(pose.alpha);

        // An icon without a colour tag keeps its own colours; only the alpha carries over.
        if (character.icon && !character.color) color = WithAlpha(Colors::white, color.a);
        // The outline fades faster, as it would show through a fading letter.
        const float opacity = color.a * painter.Opacity();
        // With an opaque outline colour and painter, a letter at alpha 0.5 gets an outline of 0.5
        // * 0.5 * 0.5 = 0.125.
        if (isOutline) color = WithAlpha(outlineColor, outlineColor.a * color.a * opacity * opacity);

        if (character.icon) {
            const float rim = isOutline ? outline * character.size * scale * iconOutline : 0;
            PaintIcon(painter, character.icon, Area::Around(center, Vector2(character.advance * scale * iconFill)),
                      color, rim);
            continue;
        }
        const Glyph& glyph = Font::Get().GlyphOf(character.code);
        const Area place{center + (glyph.area.min * character.size - middle) * scale,
                         center + (glyph.area.max * character.size - middle) * scale};
        painter.DrawGlyph(glyph, place, color, letterWeight + (isOutline ? outline : 0));
    }
}

}  // namespace scrap
