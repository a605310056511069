#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace scrap {

/// `dynamic_cast` for the components of an object, which every search of them makes many times a frame. Where
/// a `T` lies in a component depends only on the component's own type, so each answer is worked out once.
template <class T, class From>
T* ComponentCast(From* from) {
    if (!from) return nullptr;
    // Most searches find a component of just the type asked for.
    if constexpr (std::is_base_of_v<From, T>) {
        if (&typeid(*from) == &typeid(T)) return static_cast<T*>(from);
    }
    static constexpr std::ptrdiff_t none = PTRDIFF_MIN;
    // Facts about types, the same in every run of the program.
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    char* const start = reinterpret_cast<char*>(from);
    auto [found, isNew] = offsets.try_emplace(&typeid(*from), none);
    if (isNew) {
        if (T* match = dynamic_cast<T*>(from)) found->second = reinterpret_cast<char*>(match) - start;
    }
    return found->second == none ? nullptr : reinterpret_cast<T*>(start + found->second);
}

}  // namespace scrap
