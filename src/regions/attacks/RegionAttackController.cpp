/*
 * Picks a captured region at random, announces the attack through the UI and sends in the army
 * once the player arrives there. `isAttacking` spans the whole time from the announcement to the
 * result. The attack ends in `RegionDefenced` or `RegionDefenceLose`, and the latter is also what
 * the UI gets to call when the time is up.
 */
#include "regions/attacks/RegionAttackController.h"

#include "framework/common/Extensions.h"
#include "framework/hub/UIController.h"
#include "regions/attacks/CharacterGenerator.h"
#include "regions/region/RegionController.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

LocationKey CurrentLocation() { return Singleton::GetSingleton<SceneController>().curLocationKey; }

// Depends on the order of LocationKey: a key placed before Loc_4_Beach counts as outdoors without
// a change here.
bool IsOutdoors(LocationKey location) {
    return location <= LocationKey::Loc_4_Beach || location == LocationKey::Loc_5_ChinaTown;
}

/// The player's regions in other locations.
std::vector<RegionPartData> UnguardedRegions() {
    // Works on its own list, so the erasure leaves the stored records alone.
    auto records = Singleton::GetSingleton<RegionDataController>().GetAllRegions().regionDataList;
    std::erase_if(records, [](const RegionPartData& record) {
        return !record.isPlayerRegion || record.location == CurrentLocation();
    });
    return records;
}

}  // namespace

REGISTER_TYPE(RegionAttackController);

void RegionAttackController::Describe(Fields<RegionAttackController>& fields) {
    FIELDS(regionAttackCount, regionAttackPower);
    INSPECT(isAttacking, currentAttackRegion);
}

void RegionAttackController::Start() {
    Singleton::GetSingleton<SceneController>().OnLocationChanged.Subscribe(
        this, &RegionAttackController::SceneController_OnLocationChanged);
}

bool RegionAttackController::CheckIfAttackAvailable() const {
    return !isAttacking && IsOutdoors(CurrentLocation()) && !UnguardedRegions().empty();
}

// Expects `CheckIfAttackAvailable` to hold, since the random choice needs at least one unguarded
// region.
void RegionAttackController::AttackRegion() {
    currentAttackRegion = GetRandom(UnguardedRegions());
    CurAttackRegion = {currentAttackRegion.type, currentAttackRegion.location};
    const Action onTimeUp{this, &RegionAttackController::RegionDefenceLose};
    Singleton::GetSingleton<UIController>().InvokeOnAttackRegion(currentAttackRegion.location, onTimeUp);
    isAttacking = true;
}

void RegionAttackController::SceneController_OnLocationChanged() {
    const Ref<RegionController> currentRegion = Singleton::GetSingleton<RegionDataController>().CurrentRegion();
    // Changes of location are ignored unless an attack is on, the player is in the attacked
    // location and that location has a region controller.
    if (!isAttacking || CurrentLocation() != CurAttackRegion.second || !currentRegion) return;
    auto& generator = Singleton::GetSingleton<CharacterGenerator>();
    // The default range {1, 2} leaves out its upper end and so gives an army of one.
    const auto army = generator.GetCharactersAttackArmy(GetRandom(regionAttackCount), regionAttackPower);
    StartRoutine(currentRegion->AttackRegion(army));
    Singleton::GetSingleton<UIController>().InvokeOnStopAttackRegionBG();
}

void RegionAttackController::RegionDefenced() {
    // Cleared before the UI is told, so a listener that asks `IsAttacking` already gets false.
    isAttacking = false;
    Singleton::GetSingleton<UIController>().InvokeOnAttackRegionWin();
}

void RegionAttackController::RegionDefenceLose() {
    isAttacking = false;
    Singleton::GetSingleton<UIController>().InvokeOnAttackRegionLose();
}

}  // namespace scrap
