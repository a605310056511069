#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "player/weapons/WeaponModel.h"
#include "player/weapons/WeaponStats.h"

namespace scrap {

class CharacterAnimationController;
class InteractableAreaHelper;
class MelleeWeaponHandPoint;
class RangeWeaponHandPoint;

/// A character's melee and ranged weapon: which is selected, how far its zones reach, and what is in its hand.
class CharactersWeaponController : public Component {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        std::string curMelleeWeaponUdentificator;
        std::string curRangeWeaponIdentificator;
    };

    static void Describe(Fields<CharactersWeaponController>& fields);

    /// Takes the two default weapons and selects the melee one.
    void Initialization(CharacterAnimationController& animation, Ref<InteractableAreaHelper> closeArea,
                        Ref<InteractableAreaHelper> rangeArea);

    Ref<MelleeWeaponStats> CurMelleeWeapon() const { return curMelleeWeapon; }
    Ref<RangeWeaponStats> CurRangeWeapon() const { return curRangeWeapon; }

    /// None is the default weapon. Both size the weapon's zone, and leave the selection and the hand as they are.
    void ChangeMeleeWeaponStats(Ref<MelleeWeaponStats> weapon);
    void ChangeRangeWeaponStats(Ref<RangeWeaponStats> weapon);

    /// Selects a weapon: its zone takes its reach and the other shrinks to nothing.
    void TakeMelleeWeapon();
    void TakeRangeWeapon();
    /// Makes both zones live, without changing the selection.
    void TakeAllWeapon();

    /// Each replaces the model in the hand.
    WeaponModelBase& TakeMelleeWeaponModel();
    WeaponModelBase& TakeRangeWeaponModel();
    WeaponModelBase& TakeSomeMelleeWeapon(const Prefab& weaponModel);
    void HideAllWeapon();

    /// Asks the owner to present the weapon and then to run `callback`.
    void NewMelleeWeaponAnimation(Action callback = {});
    void NewRangeWeaponAnimation(Action callback = {});
    /// Whether the coming presentation is of the melee weapon.
    bool IsMelleeWeaponUpgradeAnimation() const { return isMelleeWeaponUpgradeAnimation; }

    void Save(const std::string& uniqueIdentificator) const;
    void Load(const std::string& uniqueIdentificator);

    Ref<WeaponStatsBase> CurSelectedWeaponStats;
    Ref<WeaponModelBase> CurWeaponModel;

    Event<Action> OnStartMelleeWeaponUpgradeAnimation;
    Event<> OnWeaponStatsChange;
    Event<> OnTakeWeapon;

private:
    void Validate() override;
    void Select(WeaponStatsBase& weapon, const Ref<InteractableAreaHelper>& area,
                const Ref<InteractableAreaHelper>& otherArea);
    WeaponModelBase& PutInHand(const Prefab& weaponModel, Object& hand);

    Ref<MelleeWeaponStats> defaulPlayerMeleeWeapon;
    Ref<RangeWeaponStats> defaulPlayerRangeWeapon;
    Ref<MelleeWeaponStats> curMelleeWeapon;
    Ref<RangeWeaponStats> curRangeWeapon;
    Ref<MelleeWeaponHandPoint> melleeWeaponPoint;
    Ref<RangeWeaponHandPoint> rangeWeaponPoint;
    bool isMelleeWeaponUpgradeAnimation = true;
    Ref<InteractableAreaHelper> closeInteractableArea;
    Ref<InteractableAreaHelper> rangeInteractableArea;
    Ref<CharacterAnimationController> characterAnimationController;
    bool isInited = false;
};

}  // namespace scrap
