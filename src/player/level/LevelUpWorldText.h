#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Text;

/// The new level and rank, floating up from the player.
class LevelUpWorldText : public Component {
public:
    static void Describe(Fields<LevelUpWorldText>& fields);

    void Setup(int level, const std::string& name);

private:
    Ref<CanvasGroup> content;
    Ref<Text> levelText;
    /// {0} is the level as shown and {1} the rank.
    std::string levelTextFormat;
};

}  // namespace scrap
