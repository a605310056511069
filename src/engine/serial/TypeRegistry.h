#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/serial/Fields.h"

/// Lets content name a component or data asset. It stands in the type's .cpp, inside the namespace.
#define REGISTER_TYPE(Type) \
    [[maybe_unused]] static const bool registered##Type = ::scrap::TypeRegistry::Register<Type>(#Type)

namespace scrap {

/// A type that content can name.
struct RegisteredType {
    std::string name;
    const std::type_info* type;
    std::unique_ptr<Tracked> (*create)();
    const FieldList& (*fields)();
    bool isComponent;

    /// The address that the field list expects for an instance of this very type.
    static void* AddressOf(Tracked& instance) { return dynamic_cast<void*>(&instance); }
};

class Component;

namespace TypeRegistry {

void Add(RegisteredType type);
/// Null for an unknown one.
const RegisteredType* Find(std::string_view name);
const RegisteredType* Find(const std::type_info& type);
/// Sorted by name.
std::vector<const RegisteredType*> All();

/// The described fields of a registered thing, as inspection shows them.
Json Inspect(const Tracked& instance);

template <class T>
bool Register(const char* name) {
    Add({name, &typeid(T), []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); }, &FieldsOf<T>,
         std::is_base_of_v<Component, T>});
    return true;
}

}  // namespace TypeRegistry

}  // namespace scrap
