#include <malloc.h>

#include "EnduranceTest.h"
#include "engine/core/Event.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"

namespace scrap {
namespace {

struct Counts {
    int objectsAndComponents = Tracked::LiveCount();
    int routines = Routines::RunningCount();
    int tweens = Tweens::RunningCount();
    int subscriptions = EventBase::SubscriptionCount();
    std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
};

/// Visits every location fully opened, and counts in the quiet base.
Counts CountAfterRoundTrip(Driver& driver) {
    for (const LocationKey key : ValuesOf<LocationKey>()) {
        Staging::Load(driver, key);
        Staging::OpenAllTiles(driver);
        driver.Play(1);
    }
    EXPECT_EQ(ValuesOf<LocationKey>().back(), LocationKey::Loc_Base);
    driver.Play(10);
    return {};
}

using LevelCounts = EnduranceTest;

TEST_F(LevelCounts, SixtyChangesOfLocationLeaveNothingBehind) {
    Driver driver;
    driver.Start();
    // These fill the caches, and open the tiles that all later trips load as open.
    CountAfterRoundTrip(driver);
    const Counts before = CountAfterRoundTrip(driver);
    for (int trip = 0; trip < 4; ++trip) CountAfterRoundTrip(driver);
    const Counts after = CountAfterRoundTrip(driver);

    // Effects and reused shots make a few come and go; one left behind at every second load would be more.
    constexpr int flutter = 25;
    EXPECT_NEAR(after.objectsAndComponents, before.objectsAndComponents, flutter);
    EXPECT_NEAR(after.routines, before.routines, flutter);
    EXPECT_NEAR(after.tweens, before.tweens, flutter);
    EXPECT_NEAR(after.subscriptions, before.subscriptions, flutter);
    EXPECT_LT(after.heapBytes, before.heapBytes + 1'000'000);
}

}  // namespace
}  // namespace scrap
