#pragma once

#include "economy/zones/DamagableMarkers.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "player/states/PlayerStateController.h"
#include "support/GameTest.h"

namespace scrap {

/// The real game, with the player on an empty floor far from everything in the location.
class PlayerTest : public GameTest {
protected:
    static inline const Vector3 yard{500, 0, 500};

    void StartInYard() {
        Start();
        Play(1.2f);  // The placement that follows every load.
        Spawn(R"({"layer": "Ground", "components": {"BoxCollider": {"size": [80, 1, 80], "center": [0, -0.5, 0]}}})")
            .SetPosition(yard);
        Player().TeleportPlayer(yard);
        Play(0.2f);
    }

    static PlayerController& Player() { return Singleton::GetSingleton<PlayerController>(); }
    static Damagable& Health() { return *Player().playerDamagable; }
    static StatesEnum State() { return Player().playerCharacterStateHolder->CurState()->StateType(); }

    /// Something with a marker of the given class, beside the player, that is no longer usable once it dies.
    static DamagableInteractableObjectMarker& SpawnTarget(const std::string& markerType, Vector3 offset, float hp) {
        Object& object = Spawn(R"({"layer": "Item", "children": [
            {"name": "LookPoints", "components": {"LookPointController": {}}, "children": [{"name": "Point"}]}],
            "components": {"SphereCollider": {"radius": 0.1}, "Damagable": {}, ")" +
                               markerType + R"(": {}}})");
        object.SetPosition(Player().Position() + offset);
        auto& marker = object.RequireComponent<DamagableInteractableObjectMarker>();
        marker.Initialization(BandType::AllEnemy, hp);
        marker.damagable->OnDeath.Subscribe(&marker, [&marker] { marker.SetInteractabe(false); });
        return marker;
    }
};

}  // namespace scrap
