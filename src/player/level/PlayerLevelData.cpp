/*
 * Derives the level from the experience and a table of thresholds. Load() has to come first, since
 * the other methods count on a filled table. AddXP() announces the new sum and then lets
 * CheckLevel() compare the computed level with curLevel and report a rise.
 */
#include "player/level/PlayerLevelData.h"

#include "engine/core/Lists.h"
#include "framework/analytics/AnalyticsController.h"
#include "framework/save/SaveLoadSystem.h"

namespace scrap {
namespace {

constexpr const char* recordKey = "PlayerXP";
/// Fewer rows give no bounds for the bar.
constexpr int fewestRows = 2;

}  // namespace

REGISTER_TYPE(PlayerLevelData);

void LevelUpData::Describe(Fields<LevelUpData>& fields) { FIELDS(rankName, needXP); }

void PlayerLevelData::Describe(Fields<PlayerLevelData>& fields) { FIELDS(levelsNeedData, playerXP); }

void PlayerLevelData::Load() {
    // The record includes the table, so loading may replace it. This copy restores the table if
    // the loaded one is too short.
    const std::vector<LevelUpData> authored = levelsNeedData;
    if (Count(authored) < fewestRows) throw DataError("the level table needs at least two rows");
    SaveLoadSystem::LoadInto(recordKey, *this);
    if (Count(levelsNeedData) < fewestRows) levelsNeedData = authored;
    // Set directly, so that loading raises no level-up.
    curLevel = CalculateLevel();
    OnXPChanged();
}

void PlayerLevelData::Save() const { SaveLoadSystem::Save(recordKey, *this); }

void PlayerLevelData::Clear() {
    playerXP = 0;
    curLevel = 0;
}

void PlayerLevelData::AddXP(float xp) {
    playerXP += xp;
    OnXPChanged();
    CheckLevel();
}

void PlayerLevelData::CheckLevel() {
    const int level = CalculateLevel();
    if (level <= curLevel) return;
    OnLevelUp();
    curLevel = level;
    Singleton::GetSingleton<AnalyticsController>().PlayerLevelUp(level, GetLevelName(level).rankName);
}

// With rows ending at 100, 250 and 500, 300 points give level 2. So do 900, because the last row
// is the ceiling. The rows must be in rising order.
int PlayerLevelData::CalculateLevel() const {
    if (playerXP <= levelsNeedData.front().needXP) return 0;
    const int highest = Count(levelsNeedData) - 1;
    int level = 0;
    while (level < highest && levelsNeedData[level].needXP <= playerXP) ++level;
    return level;
}

// With those rows, level 0 spans 0 to 100 and level 1 spans 100 to 250.
PlayerLevelData::LevelBounds PlayerLevelData::GetLevelBounds(int level) const {
    level = std::min(level, Count(levelsNeedData) - 1);
    return {level > 0 ? levelsNeedData[level - 1].needXP : 0, levelsNeedData.at(level).needXP};
}

}  // namespace scrap
