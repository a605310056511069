#pragma once

#include <vector>

namespace scrap {

class NavAgent;

/// Walks all enabled agents, steering them round each other and easing apart those that overlap.
class Crowd {
public:
    static Crowd& Get();

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }
    /// Those out of the camera's view walk in turns, which is all that a crowd far away needs.
    void Update();

private:
    std::vector<NavAgent*> agents;
    unsigned frames = 0;
    unsigned slots = 0;
};

}  // namespace scrap
