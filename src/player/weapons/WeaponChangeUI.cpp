/*
 * Shows the weapon switch button with icons for the selected and the other weapon and the
 * ammunition in stock. A change of weapon stats can select the gun, a click toggles the selection,
 * and inventory events refresh the count alone. The selection itself lives in
 * CharactersWeaponController, so SetupVisuals has to run after this class changes it.
 */
#include "player/weapons/WeaponChangeUI.h"

#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/PanelFade.h"
#include "player/character/PlayerController.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {
namespace {

constexpr float showTime = 1;
constexpr float hideTime = 0.1f;

}  // namespace

REGISTER_TYPE(WeaponChangeUI);

void WeaponChangeUI::Describe(Fields<WeaponChangeUI>& fields) {
    FIELDS(content, changeWeaponButton, weaponImage, otherWeaponImage, bulletImageBG, bulletImage, bulletCountText,
           bulletCountTextFormat);
}

void WeaponChangeUI::Start() {
    const auto& player = Singleton::GetSingleton<PlayerController>();
    weapons = player.playerWeaponController;
    inventory = player.inventoryDataHolder;
    // Hidden and without input until CheckToShow finds a gun.
    content->SetAlpha(0);
    content->SetInput(false);
    weapons->OnWeaponStatsChange.Subscribe(this, &WeaponChangeUI::CheckToShow);
    inventory->OnResourceAdd.Subscribe(this, &WeaponChangeUI::UpdateBulletCount);
    inventory->OnResourceRemove.Subscribe(this, &WeaponChangeUI::UpdateBulletCount);
    changeWeaponButton->OnClick.Subscribe(this, &WeaponChangeUI::OnChangeWeaponButtonClick);
    // CheckToShow fills in the icons just when there is a gun, so this covers the other case.
    SetupVisuals();
    CheckToShow();
}

void WeaponChangeUI::CheckToShow() {
    const Ref<RangeWeaponStats> gun = weapons->CurRangeWeapon();
    // Empty until the character's first ranged weapon is set; an earlier change of the melee
    // weapon already raises the event.
    if (!gun) return;
    if (gun->WeaponLevel() <= 0) {
        FadePanelOut(*content, hideTime);
        return;
    }
    // Has to precede SetupVisuals, which draws the selected weapon. As this runs on a change of
    // either weapon, a new melee weapon also puts an owned gun back in selection.
    weapons->TakeRangeWeapon();
    SetupVisuals();
    FadePanelIn(*content, showTime).SetEase(Ease::OutBounce);
}

void WeaponChangeUI::SetupVisuals() {
    const Ref<WeaponStatsBase> selected = weapons->CurSelectedWeaponStats;
    if (!selected) return;
    const auto gun = selected.As<RangeWeaponStats>();
    weaponImage->SetSprite(selected->WeaponSprite());
    // This icon is the weapon that a click would switch to.
    otherWeaponImage->SetSprite(gun ? weapons->CurMelleeWeapon()->WeaponSprite()
                                    : weapons->CurRangeWeapon()->WeaponSprite());
    bulletImageBG->SetActive(static_cast<bool>(gun));
    if (gun) bulletImage->SetSprite(IconOf(gun->BulletType()));
    UpdateBulletCount();
}

void WeaponChangeUI::UpdateBulletCount() {
    const auto gun = weapons->CurSelectedWeaponStats.As<RangeWeaponStats>();
    // The number is the whole stock, not the shots left: 30 arrows at 2 per shot read as 30. A
    // melee weapon blanks the text.
    bulletCountText->SetText(gun ? Format(bulletCountTextFormat, inventory->GetResource(gun->BulletType())) : "");
}

void WeaponChangeUI::OnChangeWeaponButtonClick() {
    if (weapons->CurSelectedWeaponStats.As<MelleeWeaponStats>()) {
        weapons->TakeRangeWeapon();
    } else {
        weapons->TakeMelleeWeapon();
    }
    SetupVisuals();
}

}  // namespace scrap
