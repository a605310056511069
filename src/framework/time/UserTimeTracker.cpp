/*
 * Records the wall clock at a steady interval and measures the time since the previous run's last
 * record. Load reads that record when the singleton is created, and SaveTime then keeps
 * overwriting it.
 */
#include "framework/time/UserTimeTracker.h"

#include "framework/save/SaveLoadSystem.h"

namespace scrap {

REGISTER_TYPE(UserTimeTracker);

void UserTimeTracker::Describe(Fields<UserTimeTracker>& fields) {
    fields.Add<&UserTimeTracker::uniqueIdentificator>("uniqueId");
    FIELDS(trackDateTimeDelay);
    INSPECT(OfflineTime);
}

void UserTimeTracker::OnSingletonCreate() {
    // Must come before tracking, whose first save would replace the previous run's moment and
    // bring OfflineTime close to 0.
    Load();
    StartTracking();
}

double UserTimeTracker::OfflineTime() const {
    return WallClock::ToSeconds(WallClock::NowTicks() - PreviousOnlineDateTime);
}

void UserTimeTracker::StartTracking() { saveTimeRoutine = StartRoutine(SaveTime()); }

void UserTimeTracker::Save() {
    saveData.DateTimeTicks = currentDateTime;
    SaveLoadSystem::Save(uniqueIdentificator, saveData);
}

void UserTimeTracker::Load() {
    saveData = SaveData::Load(uniqueIdentificator);
    PreviousOnlineDateTime = saveData.DateTimeTicks;
}

Routine UserTimeTracker::SaveTime() {
    while (true) {
        currentDateTime = WallClock::NowTicks();
        // Saving before the first wait lets even a run shorter than the delay leave a record.
        Save();
        co_await Seconds(trackDateTimeDelay);
    }
}

}  // namespace scrap
