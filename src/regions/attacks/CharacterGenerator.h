#pragma once

#include "engine/scene/Prefab.h"
#include "framework/registry/Singleton.h"

namespace scrap {

class AICharacterController;
class CharacterStats;
class MelleeWeaponStats;

/// Makes the armies that attack regions, as strong as the player's melee weapon.
class CharacterGenerator : public Component, public ISingletonObject {
public:
    static void Describe(Fields<CharacterGenerator>& fields);

    /// Each gets its weapon and stats a second later. The cost plays no part.
    std::vector<Ref<AICharacterController>> GetCharactersAttackArmy(int count, int cost);
    /// Gives a fighter of either side the two presets.
    void Equip(AICharacterController& character) const;
    CharacterStats& GetStats() const;
    MelleeWeaponStats& GetWeapon() const;

private:
    Routine EquipSoon(Ref<AICharacterController> character);

    Prefab regionAttackCharacter;
    /// Both by the level of the player's melee weapon; the last entry serves all higher levels.
    std::vector<Ref<MelleeWeaponStats>> weponPresets;
    std::vector<Ref<CharacterStats>> statsPresets;
};

}  // namespace scrap
