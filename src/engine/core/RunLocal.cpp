#include "engine/core/RunLocal.h"

#include <vector>

namespace scrap {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtRunEnd(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void EndRun() {
    // A destructor may bring other state back to life, which then joins the list again.
    while (!Resets().empty()) {
        const std::function<void()> reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace scrap
