#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class Image;
class Modifiers;
class PlayerLevelData;
class Text;

/// The level bar. It also offers the advertisement at a level-up and then floats the new rank over the player, once
/// the choices of the levels before are made.
class PlayerLevelUIController : public Component {
public:
    static void Describe(Fields<PlayerLevelUIController>& fields);

private:
    void Start() override;
    void UpdateBar();
    void Data_OnLevelUp();
    void AnnounceInTurn(int level);
    void AnnounceWhatIsDue();
    void AnnounceLevel(int level);

    Ref<Image> levelFillImage;
    Ref<Text> levelNumText;
    /// {0} is the level as shown and {1} the rank.
    std::string levelNumFormat;
    Ref<PlayerLevelData> playerLevelData;
    Prefab levelUpWorldText;
    /// The next update rewrites the text too.
    bool isLevelUp = true;
    /// What the text shows once a level has been announced.
    std::optional<int> announcedLevel;
    /// Announcements, in level order, that wait for the choices of earlier levels.
    std::vector<int> waitingLevels;
    bool isChoicePanelUp = false;
    Ref<Modifiers> modifiers;
};

}  // namespace scrap
