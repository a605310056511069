/*
 * Gathers the object's children as look points and finds the one nearest to a target.
 */
#include "economy/zones/LookPointController.h"

namespace scrap {

REGISTER_TYPE(LookPointController);

void LookPointController::CollectPoints() {
    allPoints.assign(GetObject().Children().begin(), GetObject().Children().end());
}

Object& LookPointController::GetClossestPoint(const Object& target) const {
    if (allPoints.empty()) throw DataError(GetObject().Path() + " has no look points");
    // Squared distances rank the points just as true distances would, without a square root.
    const auto distance = [&](const Ref<Object>& point) { return SqrDistance(point->Position(), target.Position()); };
    return **std::ranges::min_element(allPoints, {}, distance);
}

}  // namespace scrap
