#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace scrap {

/// A text with its tags read, and its characters set in lines.
class TextBlock {
public:
    struct Character {
        char32_t code;
        Sprite icon;
        std::optional<Color> color;
        float size;
        float advance;
        /// Where its baseline starts, from the block's top left corner.
        Vector2 pen{0};
    };

    struct Settings {
        float size;
        bool rich;
        bool wrap;
        /// From 0 for lines flush left to 1 for flush right.
        float alignment;
        const std::vector<Sprite>& icons;
    };

    /// A tag that makes no sense stays in the text.
    TextBlock(std::string_view text, const Settings& settings);

    const std::vector<Character>& Characters() const { return characters; }
    /// The size at which it stands unshrunk, when it may be `width` wide.
    Vector2 Measure(float width) const;

    /// Sets the lines, shrunk until they fit. An axis of 0 sets no limit.
    void FitInto(Vector2 room);
    float Shrink() const { return shrink; }
    /// Before shrinking.
    Vector2 Extent() const { return extent; }

private:
    struct Line {
        size_t begin;
        size_t end;
        Vector2 size;
    };
    /// The open tags.
    struct Style {
        std::vector<Color> colors;
        std::vector<float> sizes;
    };

    bool ReadTag(std::string_view tag, Style& style, const Settings& settings);
    void Append(char32_t code, const Style& style, Sprite icon = {});
    Line NextLine(size_t begin, float width) const;
    std::vector<Line> BreakLines(float width) const;
    static Vector2 ExtentOf(const std::vector<Line>& lines);
    void SetPens(const std::vector<Line>& lines);

    std::vector<Character> characters;
    float baseSize;
    bool wrap;
    float alignment;
    std::optional<Vector2> fittedRoom;
    Vector2 extent{0};
    float shrink = 1;
};

}  // namespace scrap
