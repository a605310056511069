/*
 * Sends up to two analytics reports when the player enters the collider, the end before the start.
 * Each has its own switch and location number among the described fields, and other colliders are
 * ignored.
 */
#include "world/triggers/LocationStartEndTrigger.h"

#include "framework/analytics/AnalyticsController.h"
#include "player/character/PlayerController.h"

namespace scrap {

REGISTER_TYPE(LocationStartEndTrigger);

void LocationStartEndTrigger::Describe(Fields<LocationStartEndTrigger>& fields) {
    FIELDS(endLocation, isSendEndLocation, startLocation, isSendStartLocation);
}

void LocationStartEndTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    auto& analytics = Singleton::GetSingleton<AnalyticsController>();
    if (isSendEndLocation) analytics.SendLocationComplete(endLocation);
    if (isSendStartLocation) analytics.SendLocationStart(startLocation);
}

}  // namespace scrap
