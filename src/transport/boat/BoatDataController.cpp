/*
 * Keeps the registered boats by kind and picks the one that comes to a dock. A reference can turn
 * null when its boat is gone, so the search skips such entries and each registration clears them
 * out.
 */
#include "transport/boat/BoatDataController.h"

#include "transport/boat/BoatController.h"

namespace scrap {

REGISTER_TYPE(BoatDataController);

void BoatDataController::RegisterBoat(BoatType boatType, BoatController& boatController) {
    ClearNull();
    loadedBoats[boatType] = boatController;
    boatController.GetObject().SetActive(false);
}

Ref<BoatController> BoatDataController::GetBoat(Vector3 pos) const {
    Ref<BoatController> farthest;
    for (const auto& [type, boat] : loadedBoats) {
        if (!boat) continue;
        if (!farthest || SqrDistance(boat->Position(), pos) > SqrDistance(farthest->Position(), pos)) farthest = boat;
    }
    return farthest;
}

void BoatDataController::ClearNull() {
    // Walks a copy, because Remove changes the table itself.
    const auto registered = loadedBoats;
    for (const auto& [type, boat] : registered) {
        if (!boat) loadedBoats.Remove(type);
    }
}

}  // namespace scrap
