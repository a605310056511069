/*
 * Holds the table of types by name that registration fills and lookups by name or by runtime type
 * read.
 */
#include "engine/serial/TypeRegistry.h"

#include <map>

namespace scrap::TypeRegistry {
namespace {

std::map<std::string, RegisteredType, std::less<>>& Types() {
    // Created on first use, because registrations run while other files' statics are still being
    // initialized.
    static std::map<std::string, RegisteredType, std::less<>> types;
    return types;
}

}  // namespace

// A name that is already taken keeps its first type.
void Add(RegisteredType type) { Types().emplace(type.name, type); }

const RegisteredType* Find(std::string_view name) {
    const auto entry = Types().find(name);
    return entry == Types().end() ? nullptr : &entry->second;
}

const RegisteredType* Find(const std::type_info& type) {
    for (const auto& [name, registered] : Types()) {
        if (*registered.type == type) return &registered;
    }
    return nullptr;
}

std::vector<const RegisteredType*> All() {
    std::vector<const RegisteredType*> all;
    for (const auto& [name, registered] : Types()) all.push_back(&registered);
    return all;
}

Json Inspect(const Tracked& instance) {
    // Matches the exact runtime type, so an unregistered subclass of a registered type gives an
    // empty object.
    const RegisteredType* type = Find(typeid(instance));
    if (!type) return Json::Members{};
    return type->fields().Write(dynamic_cast<const void*>(&instance), WriteMode::Inspect);
}

}  // namespace scrap::TypeRegistry
