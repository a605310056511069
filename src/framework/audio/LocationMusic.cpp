#include "framework/audio/LocationMusic.h"

#include "engine/audio/Audio.h"
#include "framework/registry/Singleton.h"
#include "world/loading/SceneController.h"

namespace scrap {

REGISTER_TYPE(LocationMusic);

void LocationMusic::Part::Describe(Fields<Part>& fields) { FIELDS(locations, tunes); }

void LocationMusic::Describe(Fields<LocationMusic>& fields) {
    FIELDS(parts, rest);
    INSPECT(CurrentTune);
}

void LocationMusic::Validate() {
    for (const Part& part : parts) {
        if (part.tunes.empty()) throw DataError("a part of the city has no tunes");
        for (const std::string& tune : part.tunes) {
            if (!Audio::IsMusic(tune)) throw DataError(tune + " is not music");
        }
    }
}

void LocationMusic::OnCreate() {
    auto& scenes = Singleton::GetSingleton<SceneController>();
    scenes.OnLocationLoadStartEvent.Subscribe(this, &LocationMusic::SceneController_OnLocationLoadStart);
}

void LocationMusic::SceneController_OnLocationLoadStart(LocationKey key) {
    const auto found = std::ranges::find_if(
        parts, [key](const Part& part) { return std::ranges::find(part.locations, key) != part.locations.end(); });
    const Part* part = found == parts.end() ? nullptr : &*found;
    if (part == currentPart) return;
    currentPart = part;
    playing.Stop();
    if (!currentTune.empty()) Audio::Stop(std::exchange(currentTune, ""));
    if (part) playing = StartRoutine(PlayPart(*part));
}

Routine LocationMusic::PlayPart(Part part) {
    size_t last = part.tunes.size();
    while (true) {
        // The same tune twice in a row only where a part has one.
        size_t next = static_cast<size_t>(tuneOrder.Range(0, static_cast<int>(part.tunes.size())));
        if (next == last && part.tunes.size() > 1) next = (next + 1) % part.tunes.size();
        last = next;
        currentTune = part.tunes[next];
        Audio::Play(currentTune);
        while (Audio::IsPlaying(currentTune)) co_await RealSeconds(0.5f);
        currentTune.clear();
        co_await RealSeconds(tuneOrder.Range(rest.x, rest.y));
    }
}

}  // namespace scrap
