#pragma once

#include <string>

#include "economy/modifiers/ModifierKey.h"
#include "engine/render/Sprite.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// How the modifiers are shown. A missing key throws.
class ModifiersHelpData : public Asset {
public:
    static void Describe(Fields<ModifiersHelpData>& fields);

    /// For the choice buttons.
    const Sprite& GetModifierIconByKey(ModifierKey key) const { return modifiersIcons.At(key); }
    /// For the statue's label.
    const Sprite& GetModifierSpriteByKey(ModifierKey key) const { return modifiersSprites.At(key); }
    /// A pattern whose {0} is the value.
    const std::string& GetModifierTextByKey(ModifierKey key) const { return modifiersText.At(key); }

    /// The damage that one grab deals to a trash can.
    float ConvertCollectSpeedToDamage(float collectSpeed) const;

private:
    Table<ModifierKey, Sprite> modifiersIcons;
    Table<ModifierKey, Sprite> modifiersSprites;
    Table<ModifierKey, std::string> modifiersText;
    float collectSpeedConverter = 0.2f;
};

}  // namespace scrap
