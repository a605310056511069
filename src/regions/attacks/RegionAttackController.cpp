#include "regions/attacks/RegionAttackController.h"

namespace scrap {

REGISTER_TYPE(RegionAttackController);

bool RegionAttackController::CheckIfAttackAvailable() const { return false; }

void RegionAttackController::AttackRegion() { isAttacking = true; }

}  // namespace scrap
