#pragma once

#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

namespace scrap {

/// Base of a component `T` of which only one counts at a time: the one enabled last.
template <class T>
class LatestEnabled : public Component {
public:
    /// The one in force; when there is none, one with default values that is in no scene.
    static const T& Current() {
        const Stack& stack = RunLocal<Stack>();
        return stack.enabled.empty() ? stack.fallback : *stack.enabled.back();
    }

protected:
    void OnEnable() override { RunLocal<Stack>().enabled.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(RunLocal<Stack>().enabled, this); }

private:
    struct Stack {
        std::vector<const T*> enabled;
        T fallback;
    };
};

}  // namespace scrap
