#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "world/LocationKey.h"

namespace scrap {

/// Gives each part of the city its own music: the tunes of the part that a location belongs to take turns, with a
/// rest between them, and cross-fade into the next part's when the player travels.
class LocationMusic : public Component {
public:
    struct Part {
        static void Describe(Fields<Part>& fields);

        std::vector<LocationKey> locations;
        std::vector<std::string> tunes;
    };

    static void Describe(Fields<LocationMusic>& fields);

    /// The tune heard now, if any.
    const std::string& CurrentTune() const { return currentTune; }

private:
    void Validate() override;
    void OnCreate() override;
    void SceneController_OnLocationLoadStart(LocationKey key);
    Routine PlayPart(Part part);

    std::vector<Part> parts;
    /// Seconds of quiet between two tunes, from and to: a breath, not a silence that seems to have lost the sound.
    Vector2 rest{1, 2};

    const Part* currentPart = nullptr;
    std::string currentTune;
    RoutineHandle playing;
    /// Apart from the game's own, so that the tunes change nothing else.
    RandomStream tuneOrder{static_cast<std::uint64_t>(WallClock::NowTicks())};
};

}  // namespace scrap
