/*
 * Turns game events into sounds. Start subscribes to the scene controller, the UI hub and the
 * player, and from then on the handlers do the work. Most events lead straight to one sound, while
 * the travel and map-closing sounds also depend on a flag set by an earlier event.
 */
#include "framework/audio/MomentSounds.h"

#include "engine/audio/Audio.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Singleton.h"
#include "player/character/PlayerController.h"
#include "world/loading/SceneController.h"

namespace scrap {

REGISTER_TYPE(MomentSounds);

void MomentSounds::Describe(Fields<MomentSounds>& fields) {
    FIELDS(tileOpened, travel, underAttack, defenceWon, captured, bossDefeated, mapOpened, mapClosed, playerDeath,
           playerRespawn, noConnection);
}

void MomentSounds::Validate() {
    for (const std::string* sound : {&tileOpened, &travel, &underAttack, &defenceWon, &captured, &bossDefeated,
                                     &mapOpened, &mapClosed, &playerDeath, &playerRespawn, &noConnection}) {
        Audio::Loops(*sound);
    }
}

void MomentSounds::Start() {
    // The handler keeps a reference to the string member, not a copy, so a temporary must not be
    // passed here. It ignores its arguments, which lets it fit events of different signatures.
    const auto play = [this](const std::string& sound) { return [&sound](auto&&...) { Audio::Play(sound); }; };

    auto& scenes = Singleton::GetSingleton<SceneController>();
    scenes.OnTileOpened.Subscribe(this, play(tileOpened));
    // The first load of a run is no journey.
    scenes.OnLocationLoadStartEvent.Subscribe(this, [this](LocationKey) {
        if (std::exchange(hasLocation, true)) Audio::Play(travel);
    });

    UIController& hub = *UIController::Instance;
    hub.OnAttackRegion.Subscribe(this, play(underAttack));
    hub.OnAttackRegionWin.Subscribe(this, play(defenceWon));
    hub.OnRegionCatched.Subscribe(this, play(captured));
    hub.OnEnemyRegionKillDefenceBoss.Subscribe(this, play(bossDefeated));
    // A request to show the map may wait for a load, or be refused: the map is heard as it opens and as it goes.
    hub.OnOpenMapButtonClick.Subscribe(this, [this] {
        isMapOpen = true;
        Audio::Play(mapOpened);
    });
    hub.OnHideMap.Subscribe(this, [this] {
        // HideMapUI raises this event even when no map was open, so the flag is cleared here to
        // give one closing sound per opening.
        if (std::exchange(isMapOpen, false)) Audio::Play(mapClosed);
    });
    hub.OnShowNoInternetUIPopUp.Subscribe(this, play(noConnection));

    auto& player = Singleton::GetSingleton<PlayerController>();
    player.OnDeath.Subscribe(this, play(playerDeath));
    player.OnRespawn.Subscribe(this, play(playerRespawn));
}

}  // namespace scrap
