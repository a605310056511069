#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

struct LevelUpData {
    static void Describe(Fields<LevelUpData>& fields);

    std::string rankName;
    /// The experience at which this level ends.
    float needXP = 0;
};

/// The level table and the player's experience, saved together. Levels count from 0 and are shown one higher.
class PlayerLevelData : public Asset {
public:
    struct LevelBounds {
        float minValue;
        float maxValue;
    };

    static void Describe(Fields<PlayerLevelData>& fields);

    void Load();
    void Save() const;
    /// Forgets the experience in memory only.
    void Clear();

    void AddXP(float xp);
    int CalculateLevel() const;
    const LevelUpData& GetLevelName(int level) const { return levelsNeedData.at(level); }
    LevelBounds GetLevelBounds(int level) const;

    float PlayerXP() const { return playerXP; }
    int PlayerLevel() const { return curLevel; }

    Event<> OnXPChanged;
    /// Raised once however many levels were gained, while `PlayerLevel` is still the old one.
    Event<> OnLevelUp;

private:
    void CheckLevel();

    std::vector<LevelUpData> levelsNeedData;
    float playerXP = 0;
    int curLevel = 0;
};

}  // namespace scrap
