/*
 * Subscribes to a single event on its own object, picked by the trigger field when the component
 * starts, and on that event pays a fixed amount of experience into the player's level controller.
 */
#include "player/level/XpAdder.h"

#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "player/level/PlayerLevelController.h"
#include "world/blockers/BlockerBase.h"

namespace scrap {

REGISTER_TYPE(XpAdder);

void XpAdder::Describe(Fields<XpAdder>& fields) { FIELDS(addXpValue, trigger); }

void XpAdder::Start() {
    if (trigger == TriggerKey::OnBlockerUnlocked) {
        GetObject().RequireComponent<BlockerBase>().OnUnlocked.Subscribe(this, &XpAdder::AddXp);
    } else {
        GetObject().RequireComponent<Damagable>().OnDeath.Subscribe(this, &XpAdder::Damagable_OnDeath);
    }
}

void XpAdder::Damagable_OnDeath(const Damagable& damagable) {
    // A death reported for something that was dead before pays nothing, so one kill is not
    // rewarded twice.
    if (!damagable.WasAlreadyDead()) AddXp();
}

void XpAdder::AddXp() { Singleton::GetSingleton<PlayerController>().playerLevelController->AddXP(addXpValue); }

}  // namespace scrap
