#include "engine/core/Tracked.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

namespace scrap {
namespace {

struct Slots {
    std::deque<std::uint64_t> generations;
    /// A heap that gives the lowest slot first. Things made together then test their references in the same few
    /// cache lines, also after many others came and went; in the order of their freeing, they would be strewn
    /// over all the slots that were ever used.
    std::vector<std::uint64_t*> unused;
    static constexpr std::greater<> lowestFirst{};
};

// Never destroyed: a reference may be tested as late as the process's last destructor.
Slots& AllSlots() {
    static Slots* slots = new Slots();
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        life.slot = &slots.generations.emplace_back();
    } else {
        std::ranges::pop_heap(slots.unused, Slots::lowestFirst);
        life.slot = slots.unused.back();
        slots.unused.pop_back();
    }
    life.generation = *life.slot;
}

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() {
    if (!life.IsAlive()) return;
    ++*life.slot;
    Slots& slots = AllSlots();
    slots.unused.push_back(life.slot);
    std::ranges::push_heap(slots.unused, Slots::lowestFirst);
}

int Tracked::LiveCount() { return static_cast<int>(AllSlots().generations.size() - AllSlots().unused.size()); }

void ThrowDeadReference() { throw std::logic_error("Followed a reference that is empty or whose target is gone"); }

}  // namespace scrap
