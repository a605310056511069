#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"

namespace scrap {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner);

    /// Ends the latest subscription of this one method.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    void Clear() { handlers.reset(); }
    bool HasSubscribers() const;

    /// Subscriptions held by all events together.
    static int SubscriptionCount();

protected:
    using MethodKey = std::array<char, 16>;

    template <class Function>
    static MethodKey KeyOf(const Function& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Function>) std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void Add(const Tracked* owner, MethodKey key, std::function<void(void*)> call);
    void Dispatch(void* arguments) const;

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    void Remove(const Tracked* owner, MethodKey key);

    // Replaced, never changed, so that a raise in progress keeps its snapshot.
    std::shared_ptr<const Handlers> handlers;
};

/// A synchronous multicast event. Handlers run in subscription order over a snapshot, and a
/// subscription ends with its owner, so nobody needs to unsubscribe on destruction.
template <class... Args>
class Event : public EventBase {
public:
    /// `function` is a member of `Owner` or any callable; it may leave out all the arguments.
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function) {
        const MethodKey key = KeyOf(function);
        Add(owner, key, [owner, function](void* arguments) mutable {
            std::apply([&](Args&... args) { Call(owner, function, args...); }, *static_cast<Pack*>(arguments));
        });
    }

    /// Raises the event.
    void operator()(Args... args) const {
        Pack pack{args...};
        Dispatch(&pack);
    }

private:
    using Pack = std::tuple<Args&...>;

    template <class Owner, class Function>
    static void Call([[maybe_unused]] Owner* owner, Function& function, [[maybe_unused]] Args&... args) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                function(args...);
            } else {
                function();
            }
        } else if constexpr (std::is_invocable_v<Function, Owner*, Args&...>) {
            (owner->*function)(args...);
        } else {
            (owner->*function)();
        }
    }
};

}  // namespace scrap
