#pragma once

#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"
#include "framework/save/IGetUniqueId.h"
#include "framework/save/MomentRecord.h"

namespace scrap {

/// Stores the current moment every second, so that the next run knows how long the player was away.
class UserTimeTracker : public Component, public ISingletonObject, public IGetUniqueId {
public:
    using SaveData = MomentRecord;

    static void Describe(Fields<UserTimeTracker>& fields);

    void OnSingletonCreate() override;

    /// Seconds from the previous run's last moment to now, so time played since the start counts too. It is
    /// about two thousand years without a record, and negative when the clock was set back.
    double OfflineTime() const;

    void StartTracking();
    void Save();
    void Load();

    /// In ticks; the earliest moment when there was no previous run.
    std::int64_t PreviousOnlineDateTime = 0;

private:
    Routine SaveTime();

    float trackDateTimeDelay = 1;
    RoutineHandle saveTimeRoutine;
    std::int64_t currentDateTime = 0;
    SaveData saveData;
};

}  // namespace scrap
