/*
 * Tracks a character's melee and ranged weapon, the selected one and the model in its hand, as
 * three separate steps. Changing stats resizes a zone and raises OnWeaponStatsChange, selecting
 * raises OnTakeWeapon, and the model methods swap what is held. Initialization has to come before
 * any selection, which does nothing until then. Records hold just the weapons' identifiers, which
 * Load turns back into stats through the catalogue.
 */
#include "player/weapons/CharactersWeaponController.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "framework/common/Extensions.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/body/CharacterAnimationController.h"
#include "player/weapons/AllWeaponData.h"
#include "player/weapons/HandPoints.h"

namespace scrap {
namespace {

constexpr float growInTime = 0.5f;

// An owner called "guard" has its record under "guardWeaponData".
std::string RecordKey(const std::string& uniqueIdentificator) { return uniqueIdentificator + "WeaponData"; }

void SizeToReach(const Ref<InteractableAreaHelper>& area, const WeaponStatsBase& weapon) {
    // The range is used directly as the scale on X and Z, so a range of 4 gives {4, 1, 4}. A
    // character may lack either area.
    if (area) area->GetObject().SetLocalScale({weapon.WeaponAttackRange(), 1, weapon.WeaponAttackRange()});
}

}  // namespace

REGISTER_TYPE(CharactersWeaponController);

void CharactersWeaponController::SaveData::Describe(Fields<SaveData>& fields) {
    FIELDS(curMelleeWeaponUdentificator, curRangeWeaponIdentificator);
}

void CharactersWeaponController::Describe(Fields<CharactersWeaponController>& fields) {
    FIELDS(defaulPlayerMeleeWeapon, defaulPlayerRangeWeapon, melleeWeaponPoint, rangeWeaponPoint);
    INSPECT(curMelleeWeapon, curRangeWeapon, CurSelectedWeaponStats, CurWeaponModel);
}

void CharactersWeaponController::Validate() {
    // Looked up just when empty, so a hand point that is already assigned is kept.
    if (!melleeWeaponPoint) melleeWeaponPoint = GetObject().GetComponentInChildren<MelleeWeaponHandPoint>();
    if (!rangeWeaponPoint) rangeWeaponPoint = GetObject().GetComponentInChildren<RangeWeaponHandPoint>();
}

void CharactersWeaponController::Initialization(CharacterAnimationController& animation,
                                                Ref<InteractableAreaHelper> closeArea,
                                                Ref<InteractableAreaHelper> rangeArea) {
    characterAnimationController = animation;
    closeInteractableArea = closeArea;
    rangeInteractableArea = rangeArea;
    // Set before the two changes, because a listener of OnWeaponStatsChange may select a weapon,
    // as WeaponChangeUI does, and that would be ignored while this is false.
    isInited = true;
    // The ranged weapon may still be empty while this call raises its event, so listeners have to
    // check for that.
    ChangeMeleeWeaponStats(nullptr);
    ChangeRangeWeaponStats(nullptr);
    // Comes last, so that melee ends up selected even if a listener of the changes above has
    // picked the gun.
    TakeMelleeWeapon();
}

void CharactersWeaponController::ChangeMeleeWeaponStats(Ref<MelleeWeaponStats> weapon) {
    curMelleeWeapon = weapon ? weapon : defaulPlayerMeleeWeapon;
    SizeToReach(closeInteractableArea, *curMelleeWeapon);
    OnWeaponStatsChange();
}

void CharactersWeaponController::ChangeRangeWeaponStats(Ref<RangeWeaponStats> weapon) {
    curRangeWeapon = weapon ? weapon : defaulPlayerRangeWeapon;
    SizeToReach(rangeInteractableArea, *curRangeWeapon);
    OnWeaponStatsChange();
}

void CharactersWeaponController::TakeMelleeWeapon() {
    if (isInited) Select(*curMelleeWeapon, closeInteractableArea, rangeInteractableArea);
}

void CharactersWeaponController::TakeRangeWeapon() {
    if (isInited) Select(*curRangeWeapon, rangeInteractableArea, closeInteractableArea);
}

void CharactersWeaponController::Select(WeaponStatsBase& weapon, const Ref<InteractableAreaHelper>& area,
                                        const Ref<InteractableAreaHelper>& otherArea) {
    if (otherArea) otherArea->GetObject().SetLocalScale(0);
    SizeToReach(area, weapon);
    // Assigned before the event, since listeners such as PlayerRangeVizualizer read the selection
    // from here.
    CurSelectedWeaponStats = weapon;
    OnTakeWeapon();
}

void CharactersWeaponController::TakeAllWeapon() {
    if (!isInited) return;
    SizeToReach(closeInteractableArea, *curMelleeWeapon);
    SizeToReach(rangeInteractableArea, *curRangeWeapon);
    // Listeners run as they do after a selection, but find CurSelectedWeaponStats unchanged.
    OnTakeWeapon();
}

WeaponModelBase& CharactersWeaponController::TakeMelleeWeaponModel() {
    // A weapon without a clip leaves the character's melee attack animation as it is.
    if (const AnimationClip& clip = curMelleeWeapon->WeaponAnimation()) {
        characterAnimationController->ChangeAnimation(AnimationKeys::MelleeAttack, clip);
    }
    return TakeSomeMelleeWeapon(curMelleeWeapon->WeaponModel());
}

WeaponModelBase& CharactersWeaponController::TakeRangeWeaponModel() {
    DestroyAllChild(rangeWeaponPoint->GetObject());
    if (const AnimationClip& clip = curRangeWeapon->WeaponAnimation()) {
        characterAnimationController->ChangeAnimation(AnimationKeys::RangeAttack, clip);
    }
    return PutInHand(curRangeWeapon->WeaponModel(), rangeWeaponPoint->GetObject());
}

WeaponModelBase& CharactersWeaponController::TakeSomeMelleeWeapon(const Prefab& weaponModel) {
    return PutInHand(weaponModel, melleeWeaponPoint->GetObject());
}

WeaponModelBase& CharactersWeaponController::PutInHand(const Prefab& weaponModel, Object& hand) {
    // One reference tracks the held model for both hand points, so taking a gun also removes the
    // melee model, and the other way round.
    HideAllWeapon();
    auto& held = weaponModel.InstantiateAs<WeaponModelBase>(&hand);
    // Starts at scale 0, from which the tween grows it to full size in half a second.
    held.GetObject().SetLocalPose(Vector3(0), noRotation, Vector3(0));
    held.GetObject().TweenScale(1, growInTime).SetEase(Ease::OutBounce);
    // Puts the new model in its resting state; a melee weapon's trail, for one, is off until a
    // swing starts.
    held.AttackEnd();
    CurWeaponModel = held;
    return held;
}

void CharactersWeaponController::HideAllWeapon() {
    if (CurWeaponModel) CurWeaponModel->GetObject().Destroy();
}

void CharactersWeaponController::NewMelleeWeaponAnimation(Action callback) {
    // Both kinds of weapon share one event, so the flag is set first for the listener to tell them
    // apart.
    isMelleeWeaponUpgradeAnimation = true;
    OnStartMelleeWeaponUpgradeAnimation(std::move(callback));
}

void CharactersWeaponController::NewRangeWeaponAnimation(Action callback) {
    isMelleeWeaponUpgradeAnimation = false;
    OnStartMelleeWeaponUpgradeAnimation(std::move(callback));
}

void CharactersWeaponController::Save(const std::string& uniqueIdentificator) const {
    // Both weapons must be set by now, as they are after Initialization or Load.
    const SaveData data{curMelleeWeapon->WeaponUniqueIdentificator(), curRangeWeapon->WeaponUniqueIdentificator()};
    SaveLoadSystem::Save(RecordKey(uniqueIdentificator), data);
}

void CharactersWeaponController::Load(const std::string& uniqueIdentificator) {
    const auto data = SaveLoadSystem::Load<SaveData>(RecordKey(uniqueIdentificator));
    const auto& catalogue = Singleton::GetSingleton<AllWeaponData>();
    // An unknown identifier, or one that belongs to the other kind of weapon, becomes an empty
    // reference here, and the change falls back to the default weapon.
    ChangeMeleeWeaponStats(
        catalogue.GetWeaponByIdentificator(data.curMelleeWeaponUdentificator).As<MelleeWeaponStats>());
    ChangeRangeWeaponStats(catalogue.GetWeaponByIdentificator(data.curRangeWeaponIdentificator).As<RangeWeaponStats>());
}

}  // namespace scrap
