#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class Image;
class PlayerLevelData;
class Text;

/// The level bar. It also offers the advertisement at a level-up and then floats the new rank over the player.
class PlayerLevelUIController : public Component {
public:
    static void Describe(Fields<PlayerLevelUIController>& fields);

private:
    void Start() override;
    void UpdateBar();
    void Data_OnLevelUp();
    void AnnounceLevel();

    Ref<Image> levelFillImage;
    Ref<Text> levelNumText;
    /// {0} is the level as shown and {1} the rank.
    std::string levelNumFormat;
    Ref<PlayerLevelData> playerLevelData;
    Prefab levelUpWorldText;
    /// The next update rewrites the text too.
    bool isLevelUp = true;
};

}  // namespace scrap
