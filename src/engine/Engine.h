#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scrap {

/// One run of the engine, from its construction to its destruction. Only one exists at a time.
class Engine {
public:
    struct Settings {
        /// A file in a later folder hides the same name in an earlier one.
        std::vector<std::string> contentRoots;
        std::uint64_t seed = 1;
    };

    explicit Engine(const Settings& settings);
    /// Destroys all scenes and resets all run-local state.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Plays one frame, all but the drawing.
    void Step(float realSeconds);
};

}  // namespace scrap
