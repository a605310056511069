/*
 * Keeps a list of weighted targets, finds an object's entry in it and averages the positions of
 * those that count.
 */
#include "engine/camera/TargetGroup.h"

namespace scrap {

REGISTER_TYPE(TargetGroup);

void TargetGroup::Member::Describe(Fields<Member>& fields) { FIELDS(target, weight, radius); }

void TargetGroup::Describe(Fields<TargetGroup>& fields) { FIELDS(members); }

TargetGroup::Member* TargetGroup::Find(const Object& target) {
    for (Member& member : members) {
        if (member.target == &target) return &member;
    }
    return nullptr;
}

Vector3 TargetGroup::Center() const {
    Vector3 sum{0};
    float totalWeight = 0;
    for (const Member& member : members) {
        // Skipping these keeps the total at 0 when nobody counts. Weights 1 and 3 at x = 0 and 4
        // give 12 / 4 = 3.
        if (!member.target || member.weight <= 0) continue;
        sum += member.target->Position() * member.weight;
        totalWeight += member.weight;
    }
    return totalWeight > 0 ? sum / totalWeight : Position();
}

}  // namespace scrap
