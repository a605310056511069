#pragma once

#include <functional>

namespace scrap {

/// Runs `reset` when the application ends, after all scenes are gone; the latest comes first.
void AtRunEnd(std::function<void()> reset);

/// Does what `AtRunEnd` was asked for. Only the engine calls it.
void EndRun();

/// The one `T` of this run of the application: made on first use and destroyed when the run ends.
/// All mutable static state lives here, so that one process can quit and restart the game.
template <class T>
T& RunLocal() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace scrap
