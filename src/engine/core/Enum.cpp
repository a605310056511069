/*
 * Turns the text of an enumeration's member list into names and values, which the lookups then
 * search in declared order; of members sharing a value, the first is found.
 */
#include "engine/core/Enum.h"

#include <sstream>

namespace scrap {

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : name(typeName) {
    std::istringstream list{std::string(declaration)};
    int value = 0;
    for (std::string entry; std::getline(list, entry, ',');) {
        const std::size_t equals = entry.find('=');
        // An explicit value restarts the count: "A, B = 5, C" gives 0, 5 and 6.
        if (equals != std::string::npos) value = std::stoi(entry.substr(equals + 1));
        std::string memberName;
        // Reading with `>>` drops the spaces around the name, and the blank entry after a trailing
        // comma yields none.
        if (std::istringstream(entry.substr(0, equals)) >> memberName) members.push_back({memberName, value++});
    }
}

const EnumInfo::Member* EnumInfo::Find(int value) const {
    for (const Member& member : members) {
        if (member.value == value) return &member;
    }
    return nullptr;
}

const EnumInfo::Member* EnumInfo::Find(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

}  // namespace scrap
