#pragma once

#include "engine/core/Enum.h"

namespace scrap {

/// What a character can be asked to play. Each name is that of an animator state, or of a parameter.
NAMED_ENUM(AnimationKeys, Idle = 0, Run = 1, SittingIdle = 3, StandingIdle = 4, SitDown = 5, StandUp = 6,
           MelleeAttack = 10, RangeAttack = 20, TrashCollect = 30, WaterTrashCollect = 31, Stan = 40, Wave = 200,
           ClothCollect = 500, NewWeapon = 510, QuestComplete = 520, LevelUp = 530, RunSpeed = 1000,
           SpeedModifier = 1101, AttackSpeedModifier = 1102, Taxi_BrokenRepair = 5000, HireZuvoCharacter_Sit = 5010,
           HireZuvoCharacter_RiseUp = 5020, RegionBossMelleeAttackStart = 10000, RegionBossMelleeAttackMiddle = 10010,
           RegionBossMelleeAttackEnd = 10020);

}  // namespace scrap
