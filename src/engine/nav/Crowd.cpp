#include "engine/nav/Crowd.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavRoute.h"
#include "engine/render/Camera.h"

namespace scrap {
namespace {

/// The gap at which an agent begins to step aside.
constexpr float lookAhead = 1.5f;
constexpr float dodgeStrength = 1.6f;
/// The share of an overlap that is undone in a second; a soft push lets them squeeze through narrow places.
constexpr float separationRate = 10;
constexpr float toleratedOverlap = 0.02f;

/// Out of view, an agent walks in one frame of this many, as far as it would have in all of them.
constexpr unsigned unseenStride = 12;
/// How near to the camera's view an agent walks every frame: no jump of its is seen.
constexpr float viewMargin = 4;

/// One agent's plans for this frame.
struct Walker {
    NavAgent* agent;
    Vector3 position;
    Vector3 wanted;
    /// The time that it walks for now; 0 while it waits for its turn, but stands in others' way.
    float seconds;
    Vector3 dodge{0};
    Vector3 shove{0};
    bool goalIsTaken = false;
};

/// How much of the getting out of the way falls to `self`.
float ShareOf(const NavAgent& self, const NavAgent& other) {
    if (self.avoidancePriority == other.avoidancePriority) return 0.5f;
    return self.avoidancePriority > other.avoidancePriority ? 0.8f : 0.2f;
}

/// `apart` is the unit vector from `self` to `other`.
void Avoid(Walker& self, const Walker& other, Vector3 apart, float distance) {
    const NavAgent& agent = *self.agent;
    const float room = agent.radius + other.agent->radius;
    const float overlap = room - toleratedOverlap - distance;
    if (overlap > toleratedOverlap) {
        self.shove -= apart * (overlap * ShareOf(agent, *other.agent) * Clamp01(separationRate * self.seconds));
        self.goalIsTaken |= self.wanted != Vector3(0) && agent.RemainingDistance() < room;
    }

    const Vector3 heading = Normalized(self.wanted);
    const Vector3 right{heading.z, 0, -heading.x};
    const float ahead = glm::dot(apart, heading) * distance;
    const float aside = glm::dot(apart, right) * distance;
    // Whoever stands at the goal is what it came for, and whoever draws away is in nobody's way.
    const bool inTheWay = ahead > 0 && ahead < agent.RemainingDistance() - room && std::abs(aside) < room;
    if (!inTheWay || glm::dot(self.wanted - other.wanted, apart) <= 0) return;
    const float urgency = Clamp01(1 - (distance - room) / lookAhead) * (1 - std::abs(aside) / room);
    self.dodge += (aside > toleratedOverlap ? -right : right) * (urgency * dodgeStrength);
}

bool WalksNow(const Walker& walker) { return walker.seconds != 0; }

/// Only one that walks now needs to know who is in its way.
void Meet(Walker& a, Walker& b) {
    const Vector3 offset = b.position - a.position;
    const float reach = a.agent->radius + b.agent->radius + lookAhead;
    if (SqrLength(offset) > reach * reach) return;
    const float distance = Length(Flattened(offset));
    const Vector3 apart = distance > toleratedOverlap ? Flattened(offset) / distance : Axis::right;
    if (WalksNow(a)) Avoid(a, b, apart, distance);
    if (WalksNow(b)) Avoid(b, a, -apart, distance);
}

/// The pairs that may be close enough to meet and of which one walks now, in the order of the list. A sweep
/// along X finds them without trying every pair, which a crowd of some dozens would feel.
std::vector<std::pair<std::size_t, std::size_t>> NearPairs(const std::vector<Walker>& walkers) {
    float widest = 0;
    for (const Walker& walker : walkers) widest = std::max(widest, walker.agent->radius);
    const float reach = 2 * widest + lookAhead;

    std::vector<std::size_t> byX(walkers.size());
    std::iota(byX.begin(), byX.end(), 0);
    std::ranges::stable_sort(byX, {}, [&](std::size_t i) { return walkers[i].position.x; });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (auto a = byX.begin(); a != byX.end(); ++a) {
        for (auto b = a + 1; b != byX.end() && walkers[*b].position.x - walkers[*a].position.x <= reach; ++b) {
            if (WalksNow(walkers[*a]) || WalksNow(walkers[*b])) pairs.push_back(std::minmax(*a, *b));
        }
    }
    std::ranges::sort(pairs);
    return pairs;
}

}  // namespace

Crowd& Crowd::Get() { return RunLocal<Crowd>(); }

void Crowd::Add(NavAgent& agent) {
    agents.push_back(&agent);
    agent.slot = slots++;
}

void Crowd::Update() {
    if (Time::Delta() == 0) return;
    std::optional<Frustum> view;
    if (const Camera* camera = Camera::Main()) view = camera->ViewFrustum();
    const unsigned turn = frames++ % unseenStride;
    std::vector<Walker> walkers;
    for (NavAgent* agent : agents) {
        if (!agent->IsOnMesh()) {
            agent->velocity = Vector3(0);
            agent->unwalkedTime = 0;
            continue;
        }
        const Vector3 position = agent->route->Position();
        agent->unwalkedTime += Time::Delta();
        const bool walks = !view || agent->slot % unseenStride == turn ||
                           view->Touches({position - viewMargin, position + viewMargin});
        const float seconds = walks ? std::exchange(agent->unwalkedTime, 0) : 0;
        walkers.push_back({agent, position, agent->WantedVelocity(), seconds});
    }
    for (const auto& [a, b] : NearPairs(walkers)) Meet(walkers[a], walkers[b]);
    for (const Walker& walker : walkers) {
        if (!WalksNow(walker)) continue;
        const Vector3 heading = Normalized(Normalized(walker.wanted) + walker.dodge);
        walker.agent->Walk(heading * Length(walker.wanted), walker.shove, walker.seconds);
        if (walker.goalIsTaken) walker.agent->Arrive();
    }
}

}  // namespace scrap
