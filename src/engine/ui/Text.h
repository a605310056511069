#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace scrap {

class TextBlock;

/// Bold outlined text. It knows the tags <color=gold>, <size=150%>, <size=20>, their closing forms, <br>,
/// and inline icons: <sprite=3> by number, <sprite=icon:items/Brick> by name. It shrinks to fit its rectangle.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return text; }
    /// Ends any typing; a new text has every character at rest.
    void SetText(std::string value);
    /// Sets the text and reveals it character by character.
    Tween TweenTyping(std::string value, float duration);

    /// Without the tags; an icon counts as one.
    int CharacterCount();
    // An index outside the text is harmless.
    Tween TweenCharacterOffset(int index, Vector2 end, float duration);
    Tween TweenCharacterColor(int index, Color end, float duration);
    Tween TweenCharacterAlpha(int index, float end, float duration);
    Vector2 CharacterOffset(int index) const { return PoseOf(index).offset; }

    void Paint(Painter& painter, const Area& area) override;
    /// What its shown letters and icons cover when painted into `area`, in the same space; none when nothing shows.
    std::optional<Area> InkArea(const Area& area);
    Vector2 PreferredSize(float width) override;

private:
    /// How one character differs from the rest.
    struct CharacterPose {
        Vector2 offset{0};
        /// How far it has turned from the text's colour to `color`.
        float recolored = 0;
        Color color;
        float alpha = 1;
        float scale = 1;
    };

    template <class T>
    Tween TweenPose(int index, T CharacterPose::*member, T end, float duration);
    CharacterPose PoseOf(int index) const;
    CharacterPose& EditPose(int index);
    TextBlock& Block();
    void PaintCharacters(Painter& painter, Vector2 origin, bool isOutline, Vector2 shift);

    std::string text;
    float size = 26;
    Anchor align = Anchor::Center;
    bool wrap = false;
    /// Whether tags count.
    bool rich = true;
    /// Whether its own colour holds over colour tags.
    bool overrideTags = false;
    /// Both are parts of the letters' size.
    float outline = 0.11f;
    float shadow = 0.07f;
    Color outlineColor{0.165f, 0.145f, 0.251f};
    /// What <sprite=0> and so on show.
    std::vector<Sprite> icons;

    float revealed = 1;
    Tween typing;
    std::vector<CharacterPose> poses;
    std::shared_ptr<TextBlock> block;
};

}  // namespace scrap
