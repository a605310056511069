/*
 * Picks the part of the city that a starting location belongs to and runs one endless routine that
 * plays its tunes. The loading event drives the change: a new part stops the old routine and its
 * tune, then starts its own. The routine and the event handler share `currentTune`, which is empty
 * during a rest.
 */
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
        // `PlayPart` draws from a deck with one card for each tune, so an empty part would leave
        // it nothing to draw.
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
    // The first part that lists the location wins; a location in no part gives null, which means
    // no music.
    const auto found = std::ranges::find_if(
        parts, [key](const Part& part) { return std::ranges::find(part.locations, key) != part.locations.end(); });
    const Part* part = found == parts.end() ? nullptr : &*found;
    // Parts are compared by address, so `parts` must not be rearranged while one is current.
    // Travelling within a part leaves its tune playing.
    if (part == currentPart) return;
    currentPart = part;
    // The routine goes first; left running, it would take the stopped tune for a finished one and
    // deal the next.
    playing.Stop();
    if (!currentTune.empty()) Audio::Stop(std::exchange(currentTune, ""));
    if (part) playing = StartRoutine(PlayPart(*part));
}

// Takes the part by value, so the routine keeps its own copy across its waits.
Routine LocationMusic::PlayPart(Part part) {
    // Dealt like cards: every tune of the part is heard before one comes again, and never the same twice in a row.
    std::vector<size_t> deck;
    // One past the last index matches no card, so the first deal is free to begin with any tune.
    size_t last = part.tunes.size();
    while (true) {
        if (deck.empty()) {
            for (size_t i = 0; i < part.tunes.size(); ++i) deck.push_back(i);
            // A Fisher-Yates shuffle: each place, from the last down, swaps with a random one at
            // or before it.
            for (size_t i = deck.size(); i > 1; --i) {
                std::swap(deck[i - 1], deck[static_cast<size_t>(tuneOrder.Range(0, static_cast<int>(i)))]);
            }
            // Cards are drawn from the back. If tune 2 has just played and the new deck is 0, 1,
            // 2, the swap makes it 2, 1, 0 and tune 0 comes next. A part with a single tune has to
            // repeat it.
            if (deck.size() > 1 && deck.back() == last) std::swap(deck.front(), deck.back());
        }
        last = deck.back();
        deck.pop_back();
        currentTune = part.tunes[last];
        Audio::Play(currentTune);
        while (Audio::IsPlaying(currentTune)) co_await RealSeconds(0.1f);
        currentTune.clear();
        co_await RealSeconds(tuneOrder.Range(rest.x, rest.y));
    }
}

}  // namespace scrap
