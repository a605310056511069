#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace scrap {

class Button;
class CanvasGroup;
class CharactersWeaponController;
class Image;
class InventoryDataHolder;
class Text;

/// The button that switches between the melee weapon and the gun. It shows once the player owns a gun.
class WeaponChangeUI : public Component {
public:
    static void Describe(Fields<WeaponChangeUI>& fields);

private:
    void Start() override;
    /// With a gun owned it also selects that gun.
    void CheckToShow();
    void SetupVisuals();
    void UpdateBulletCount();
    void OnChangeWeaponButtonClick();

    Ref<CanvasGroup> content;
    Ref<Button> changeWeaponButton;
    Ref<Image> weaponImage;
    Ref<Image> otherWeaponImage;
    Ref<Object> bulletImageBG;
    Ref<Image> bulletImage;
    Ref<Text> bulletCountText;
    std::string bulletCountTextFormat;

    Ref<CharactersWeaponController> weapons;
    Ref<InventoryDataHolder> inventory;
};

}  // namespace scrap
