#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members have names at run time. Values are plain integers:
///     NAMED_ENUM(Band, None, Neutral, Player = 5, AllEnemy = 10);
/// It stands at namespace scope; a class can give it a nested name with `using`.
#define NAMED_ENUM(Name, ...)                                     \
    enum class Name : int;                                        \
    inline const ::scrap::EnumInfo& EnumInfoOf(Name) {            \
        static const ::scrap::EnumInfo info(#Name, #__VA_ARGS__); \
        return info;                                              \
    }                                                             \
    enum class Name : int { __VA_ARGS__ }

namespace scrap {

/// The members of a `NAMED_ENUM`, in declared order.
struct EnumInfo {
    struct Member {
        std::string name;
        int value;
    };

    EnumInfo(std::string_view typeName, std::string_view declaration);

    const Member* Find(int value) const;
    const Member* Find(std::string_view memberName) const;

    std::string name;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumInfoOf(value);
};

/// The member's name, or its number when no member has that value.
template <NamedEnum E>
std::string NameOf(E value) {
    const auto* member = EnumInfoOf(value).Find(static_cast<int>(value));
    return member ? member->name : std::to_string(static_cast<int>(value));
}

/// False for a number that no member has, as a stored record may hold.
template <NamedEnum E>
bool IsDefined(E value) {
    return EnumInfoOf(value).Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* member = EnumInfoOf(E{}).Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& member : EnumInfoOf(E{}).members) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace scrap
