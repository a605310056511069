#pragma once

#include <vector>

namespace scrap {

class NavAgent;

/// Walks all enabled agents, steering them round each other and easing apart those that overlap.
class Crowd {
public:
    static Crowd& Get();

    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }
    void Update();

private:
    std::vector<NavAgent*> agents;
};

}  // namespace scrap
