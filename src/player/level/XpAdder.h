#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Damagable;

NAMED_ENUM(XpTriggerKey, OnDeath = 10, OnBlockerUnlocked = 20);

/// Awards experience when the hit points on its object die, or the blocker on it opens.
class XpAdder : public Component {
public:
    using TriggerKey = XpTriggerKey;

    static void Describe(Fields<XpAdder>& fields);

    void AddXp();

private:
    void Start() override;
    void Damagable_OnDeath(const Damagable& damagable);

    float addXpValue = 1;
    TriggerKey trigger = TriggerKey::OnDeath;
};

}  // namespace scrap
