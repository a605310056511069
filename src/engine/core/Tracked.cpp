#include "engine/core/Tracked.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

namespace scrap {
namespace {

struct Slots {
    std::deque<std::uint64_t> generations;
    std::vector<std::uint64_t*> unused;
};

// Never destroyed: a reference may be tested as late as the process's last destructor.
Slots& AllSlots() {
    static Slots* slots = new Slots();
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) slots.unused.push_back(&slots.generations.emplace_back());
    life.slot = slots.unused.back();
    life.generation = *life.slot;
    slots.unused.pop_back();
}

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() {
    if (!life.IsAlive()) return;
    ++*life.slot;
    AllSlots().unused.push_back(life.slot);
}

int Tracked::LiveCount() { return static_cast<int>(AllSlots().generations.size() - AllSlots().unused.size()); }

void ThrowDeadReference() { throw std::logic_error("Followed a reference that is empty or whose target is gone"); }

}  // namespace scrap
