/*
 * Builds attacking armies and picks weapon and stats presets by the level of the player's melee
 * weapon. An army's fighters are created and returned at once, and a routine for each one equips
 * it after `equipDelay`. `Equip` does the same work directly for a caller that already has a
 * fighter.
 */
#include "regions/attacks/CharacterGenerator.h"

#include "characters/ai/AICharacterController.h"
#include "framework/common/Extensions.h"
#include "player/body/CharacterStats.h"
#include "player/character/PlayerController.h"
#include "player/weapons/CharactersWeaponController.h"

namespace scrap {
namespace {

constexpr float equipDelay = 1;

template <class Preset>
Preset& ForPlayerWeapon(const std::vector<Ref<Preset>>& presets) {
    const auto weapon = Singleton::GetSingleton<PlayerController>().playerWeaponController->CurMelleeWeapon();
    // Levels past the end share the last preset: with 3 presets, level 1 takes index 1 and level 7
    // takes index 2. The list must not be empty, as index -1 makes `at` throw.
    return *presets.at(std::min(static_cast<int>(weapon->WeaponLevel()), Count(presets) - 1));
}

}  // namespace

REGISTER_TYPE(CharacterGenerator);

void CharacterGenerator::Describe(Fields<CharacterGenerator>& fields) {
    FIELDS(regionAttackCharacter, weponPresets, statsPresets);
}

std::vector<Ref<AICharacterController>> CharacterGenerator::GetCharactersAttackArmy(int count, int /*cost*/) {
    std::vector<Ref<AICharacterController>> army;
    for (int i = 0; i < count; ++i) {
        auto& attacker = regionAttackCharacter.InstantiateAs<AICharacterController>();
        SetActive(attacker);
        StartRoutine(EquipSoon(attacker));
        army.push_back(attacker);
    }
    return army;
}

Routine CharacterGenerator::EquipSoon(Ref<AICharacterController> character) {
    co_await Seconds(equipDelay);
    // The fighter may be gone after the wait. The presets are looked up only now, so a weapon
    // change during the delay counts.
    if (character) Equip(*character);
}

void CharacterGenerator::Equip(AICharacterController& character) const {
    character.characterWeaponController->ChangeMeleeWeaponStats(GetWeapon());
    character.ReinitStats(GetStats());
}

CharacterStats& CharacterGenerator::GetStats() const { return ForPlayerWeapon(statsPresets); }

MelleeWeaponStats& CharacterGenerator::GetWeapon() const { return ForPlayerWeapon(weponPresets); }

}  // namespace scrap
