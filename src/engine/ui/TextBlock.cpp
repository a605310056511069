/*
 * Reads tagged text into a flat list of characters with sizes, colours and advances, then sets
 * them in lines. The constructor does the reading once; `Measure` breaks lines without keeping
 * them, while `FitInto` keeps the shrink, the extent and each character's pen. Sizes, extent and
 * pens stay unshrunk, so whoever draws must multiply by `Shrink`.
 */
#include "engine/ui/TextBlock.h"

#include <charconv>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace scrap {
namespace {

// Parts of the letters' size.
constexpr float lineHeight = 1.18f;
constexpr float letterSpacing = 0.025f;
constexpr float iconAdvance = 1.35f;

constexpr char32_t iconCode = U'\uFFFC';
/// Keeps rounding from wrapping a text in the very width that it asked for.
constexpr float widthTolerance = 0.01f;
constexpr float shrinkStep = 0.94f;
constexpr float smallestWrapShrink = 0.3f;

/// The number that a text starts with.
std::optional<int> LeadingNumber(std::string_view text) {
    // Whatever follows the digits is ignored, so `150%` gives 150; a text without a number at its
    // start gives none.
    int number = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return isNumber ? std::optional(number) : std::nullopt;
}

Sprite IconNamed(std::string_view name, const std::vector<Sprite>& icons) {
    const std::optional<int> index = LeadingNumber(name);
    if (!index) return Sprite(std::string(name));
    // An index out of range gives an empty sprite, for which `ReadTag` adds no character but still
    // takes the tag.
    return *index >= 0 && *index < Count(icons) ? icons[*index] : Sprite();
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const Settings& settings)
    : baseSize(settings.size), wrap(settings.wrap), alignment(settings.alignment) {
    Style style;
    while (!text.empty()) {
        const size_t tagEnd = settings.rich && text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos && ReadTag(text.substr(1, tagEnd - 1), style, settings)) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // Of a tag that cannot be read only the `<` is taken here, so in `<b <br>` the line
            // break still works.
            Append(Utf8::TakeFirst(text), style);
        }
    }
}

bool TextBlock::ReadTag(std::string_view tag, Style& style, const Settings& settings) try {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "br") {
        Append('\n', style);
    } else if (tag.starts_with("color=")) {
        style.colors.push_back(ParseColor(value));
    } else if (tag == "/color" && !style.colors.empty()) {
        style.colors.pop_back();
    } else if (tag.starts_with("size=") && LeadingNumber(value)) {
        // A percentage is of the base size, not of the enclosing tag: `150%` of 26 is 39, also
        // inside another size.
        style.sizes.push_back(float(*LeadingNumber(value)) * (value.ends_with('%') ? baseSize / 100 : 1));
    } else if (tag == "/size" && !style.sizes.empty()) {
        style.sizes.pop_back();
    } else if (tag.starts_with("sprite=")) {
        if (Sprite icon = IconNamed(value, settings.icons)) Append(iconCode, style, std::move(icon));
    } else {
        return false;
    }
    return true;
} catch (const DataError&) {
    return false;
}

void TextBlock::Append(char32_t code, const Style& style, Sprite icon) {
    const float size = style.sizes.empty() ? baseSize : style.sizes.back();
    const float advance = icon ? iconAdvance : code == '\n' ? 0 : Font::Get().Advance(code) + letterSpacing;
    const auto color = style.colors.empty() ? std::nullopt : std::optional(style.colors.back());
    characters.push_back({code, std::move(icon), color, size, advance * size});
}

TextBlock::Line TextBlock::NextLine(size_t begin, float width) const {
    Line line{begin, begin, {0, 0}};
    std::optional<Line> upToLastSpace;
    while (line.end < characters.size()) {
        const Character& character = characters[line.end++];
        line.size.y = std::max(line.size.y, character.size * lineHeight);
        if (character.code == '\n') break;
        // Saved after the line's end has passed the space but before the space adds its width.
        // With advances of 10 and a width of 45, `ab cd` breaks into a first line of 3 characters,
        // 20 wide. A word without a space before it is not broken.
        if (character.code == ' ') upToLastSpace = line;
        line.size.x += character.advance;
        if (wrap && upToLastSpace && line.size.x > width + widthTolerance) return *upToLastSpace;
    }
    return line;
}

std::vector<TextBlock::Line> TextBlock::BreakLines(float width) const {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < characters.size(); begin = lines.back().end) lines.push_back(NextLine(begin, width));
    return lines;
}

Vector2 TextBlock::ExtentOf(const std::vector<Line>& lines) {
    Vector2 total(0);
    for (const Line& line : lines) total = {std::max(total.x, line.size.x), total.y + line.size.y};
    return total;
}

Vector2 TextBlock::Measure(float width) const {
    const Vector2 size = ExtentOf(BreakLines(width));
    return {std::min(size.x, width), std::max(size.y, baseSize * lineHeight)};
}

void TextBlock::FitInto(Vector2 room) {
    if (std::exchange(fittedRoom, room) == room) return;
    room = glm::mix(Vector2(infinity), room, glm::greaterThan(room, Vector2(0)));

    shrink = 1;
    std::vector<Line> lines = BreakLines(room.x);
    // A smaller shrink leaves more unshrunk width, so the lines are broken anew.
    while (wrap && ExtentOf(lines).y * shrink > room.y + widthTolerance && shrink > smallestWrapShrink) {
        shrink *= shrinkStep;
        lines = BreakLines(room.x / shrink);
    }
    extent = ExtentOf(lines);
    // Width also limits what wrapping could not break. The height may spill over by the line
    // spacing: one line of size 26 is 30.68 high, yet stays unshrunk in a room 26 high.
    if (!lines.empty()) shrink = std::min({shrink, room.x / extent.x, room.y / extent.y * lineHeight});
    SetPens(lines);
}

void TextBlock::SetPens(const std::vector<Line>& lines) {
    float top = 0;
    for (const Line& line : lines) {
        // Capitals stand in the middle of their line.
        const float baseline = top - line.size.y * (1 + Font::capHeight / lineHeight) / 2;
        Vector2 pen((extent.x - line.size.x) * alignment, baseline);
        for (size_t i = line.begin; i < line.end; ++i) {
            characters[i].pen = pen;
            pen.x += characters[i].advance;
        }
        top -= line.size.y;
    }
}

}  // namespace scrap
