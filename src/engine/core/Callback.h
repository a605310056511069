#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace scrap {

/// A function tied to the life of an owner: once the owner is gone, calling it does nothing.
/// Write `{this, &Door::Open}` or `{this, [this] { ... }}` wherever one is expected.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `function` is a member of `Owner` or any callable; it may leave out all the arguments.
    template <class Owner, class Function>
    Callback(Owner* ownedBy, Function function) : owner(ownedBy) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                call = [ownedBy, function](Args... args) { (ownedBy->*function)(args...); };
            } else {
                call = [ownedBy, function](Args...) { (ownedBy->*function)(); };
            }
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            call = std::move(function);
        } else {
            call = [function](Args...) mutable { function(); };
        }
    }

    /// True while there is something to call.
    explicit operator bool() const { return static_cast<bool>(owner); }

    void operator()(Args... args) const {
        if (!owner) return;
        // The function may well overwrite the field that holds this callback.
        const auto keep = call;
        keep(args...);
    }

    Ref<const Tracked> Owner() const { return owner; }

private:
    Ref<const Tracked> owner;
    std::function<void(Args...)> call;
};

using Action = Callback<>;

}  // namespace scrap
