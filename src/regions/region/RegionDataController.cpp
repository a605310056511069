/*
 * Keeps the records of all regions as one saved list, and the loaded defenders and hire spots in
 * tables by region. Both reading and saving go through GetAllRegions, which first turns records of
 * the older form into that list, once per store. Saving a region therefore loads the whole list,
 * changes one entry and writes everything back. Registering a member first clears out those whose
 * scene is gone, then refuses a second one of the same type, and only an accepted member is
 * announced by an event.
 */
#include "regions/region/RegionDataController.h"

#include <fmt/format.h>

#include "characters/hire/HireZuvoCharacterController.h"
#include "engine/core/Log.h"
#include "framework/save/SaveLoadSystem.h"
#include "regions/bosses/RegionDefenceBossHelper.h"
#include "regions/region/RegionController.h"

namespace scrap {
namespace {

constexpr const char* saveKey = "RegionData";
constexpr const char* migratedKey = "DataMigratedRegionDataController";

/// Drops the members that went with their scene, and the regions that are left without any.
template <class Members>
void Prune(Table<RegionType, Members>& regions) {
    // A region enters the new table only when a living member is written into it, so one whose
    // members are all gone is not carried over.
    Table<RegionType, Members> living;
    for (const auto& [region, members] : regions) {
        for (const auto& [type, member] : members) {
            if (member) living[region][type] = member;
        }
    }
    regions = std::move(living);
}

// Pruning comes first because a member that went with its scene would still occupy its type, and
// the one that replaces it after a reload would be refused as a second. The result tells the
// caller whether to raise its event.
template <class Members, class Type, class Member>
bool Enrol(Table<RegionType, Members>& regions, RegionType region, Type type, Member& member) {
    Prune(regions);
    if (regions[region].Contains(type)) {
        Log::Warning(fmt::format("{} has a second {}: {}", NameOf(region), NameOf(type), member.GetObject().Path()));
        return false;
    }
    regions[region].Add(type, member);
    return true;
}

// In the older form the region's identifier is itself the key in the store. A record that cannot
// be read is set aside and counts as absent, so one bad record does not keep the other regions
// from being migrated.
std::optional<RegionPartData> ReadOlderRecord(const RegionDataController::RegionMigrateData& region) {
    if (!Store::HasKey(region.uniqueId)) return std::nullopt;
    RegionController::SaveData older;
    try {
        Record::Overwrite(Store::GetString(region.uniqueId), older);
    } catch (const DataError& error) {
        SaveLoadSystem::SetAside(region.uniqueId, error.what());
        return std::nullopt;
    }
    return older.ToRecord(region.uniqueId, region.regionType, region.locKey);
}

}  // namespace

REGISTER_TYPE(RegionDataController);

void RegionPartData::Describe(Fields<RegionPartData>& fields) {
    FIELDS(type, location, isPlayerRegion, resourceData, isCatchedOnMap, killedRegionDefenceBosses, hiredRegionZuvo,
           isPlayerCathRegionOnce, uniqueId);
}

void RegionDataController::RegionSaveData::Describe(Fields<RegionSaveData>& fields) { FIELDS(regionDataList); }

void RegionDataController::RegionMigrateData::Describe(Fields<RegionMigrateData>& fields) {
    FIELDS(uniqueId, locKey, regionType);
}

void RegionDataController::Describe(Fields<RegionDataController>& fields) { FIELDS(regionMigrateData); }

// The migration has to precede the load, or the first reader would get a list without the older
// records.
RegionDataController::RegionSaveData RegionDataController::GetAllRegions() const {
    MigrateOnce();
    return SaveLoadSystem::Load<RegionSaveData>(saveKey);
}

RegionPartData RegionDataController::GetRegionData(const std::string& uniqueId) const {
    const std::vector<RegionPartData> records = GetAllRegions().regionDataList;
    const auto record = std::ranges::find(records, uniqueId, &RegionPartData::uniqueId);
    // An unknown identifier yields a record with default values, whose own uniqueId is empty; the
    // caller has to fill that in before it saves.
    return record == records.end() ? RegionPartData{} : *record;
}

void RegionDataController::SaveRegionsData(const RegionPartData& record) const {
    RegionSaveData all = GetAllRegions();
    // Records are matched here by location, while GetRegionData searches by uniqueId, so a record
    // needs both to be replaced and found again.
    const auto earlier = std::ranges::find(all.regionDataList, record.location, &RegionPartData::location);
    if (earlier == all.regionDataList.end()) {
        all.regionDataList.push_back(record);
    } else {
        *earlier = record;
    }
    SaveLoadSystem::Save(saveKey, all);
}

// Works on a list of its own and must not call GetAllRegions, which would call back here without
// end as long as the mark is not set.
void RegionDataController::MigrateOnce() const {
    if (Store::HasKey(migratedKey)) return;
    RegionSaveData all;
    for (const RegionMigrateData& region : regionMigrateData) {
        if (const auto record = ReadOlderRecord(region)) all.regionDataList.push_back(*record);
    }
    SaveLoadSystem::Save(saveKey, all);
    // The mark is set only after the list is saved. If the game ends between the two steps, the
    // next start simply migrates again.
    Store::SetInt(migratedKey, 1);
}

void RegionDataController::RegisterHireZuvo(RegionType region, HireZuvoType type, HireZuvoCharacterController& spot) {
    if (Enrol(allHireZuvoCharacters, region, type, spot)) OnRegisteredHireZuvo(region, type, spot);
}

void RegionDataController::RegisterRegionDefenders(RegionType region, RegionDefendersType type,
                                                   RegionDefenceBossHelper& defender) {
    if (Enrol(allRegionDefendersCharacters, region, type, defender)) OnRegisteredDefenceZuvo(region, type, defender);
}

// Returned by value: spots registered later do not show up in a result already taken and are
// learned of through OnRegisteredHireZuvo.
RegionDataController::HireSpots RegionDataController::GetAllRegionHireZuvo(RegionType region) {
    Prune(allHireZuvoCharacters);
    return allHireZuvoCharacters.GetOr(region);
}

RegionDataController::Defenders RegionDataController::GetAllRegionDefenceZuvo(RegionType region) {
    Prune(allRegionDefendersCharacters);
    return allRegionDefendersCharacters.GetOr(region);
}

}  // namespace scrap
