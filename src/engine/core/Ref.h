#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Tracked.h"

namespace scrap {

[[noreturn]] void ThrowDeadReference();

/// A weak reference: it tests false once its target is gone, and following it then throws.
/// `T` is a `Tracked` class or an interface of one, and may be incomplete where a `Ref` is only kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer) : target(pointer), life(LifeOf(pointer)) {}

    template <class U>
    requires(std::is_class_v<U>&& std::is_convertible_v<U*, T*>) Ref(U& thing) : Ref(&thing) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), life(other.GetLife()) {}

    explicit operator bool() const { return life.IsAlive(); }

    /// The target, or null once it is gone.
    T* Get() const { return life.IsAlive() ? target : nullptr; }

    T* operator->() const {
        if (!life.IsAlive()) ThrowDeadReference();
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Life GetLife() const { return life; }

    /// All dead and empty references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* pointer) const { return Get() == pointer; }
    bool operator==(std::nullptr_t) const { return !life.IsAlive(); }

private:
    template <class U>
    static Life LifeOf(U* pointer) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return pointer ? pointer->GetLife() : Life{};
        } else {
            const auto* tracked = dynamic_cast<const Tracked*>(pointer);
            return tracked ? tracked->GetLife() : Life{};
        }
    }

    T* target = nullptr;
    Life life;
};

/// Drops the references whose targets are gone.
template <class T>
void RemoveDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace scrap
