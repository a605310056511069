/*
 * Looks into the running game without changing it: finds objects by path, turns an object or a
 * component into JSON fields and sums up the whole state in one hash. Get decides by the text
 * before the first dot what to inspect and selects the rest from the fields. Lookups that find
 * nothing throw a DataError that says what was sought.
 */
#include "engine/core/TypeName.h"
#include "engine/store/Store.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace scrap {
namespace {

/// FNV-1a.
struct Hash {
    void Add(std::string_view bytes) {
        // The cast matters: a negative char would be widened with its sign and flip the upper bits
        // of the hash as well.
        for (const char byte : bytes) value = (value ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }

    void Add(const Object& object) {
        Add(object.Name());
        Add(object.IsActiveSelf() ? "+" : "-");
        const Matrix pose = Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
        // Hashes the raw bits, so the smallest difference in a pose changes the result. Local
        // poses are enough, as the parent's goes in before its children's.
        Add({reinterpret_cast<const char*>(&pose), sizeof pose});
        for (const Object* child : object.Children()) Add(*child);
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

Json InspectObject(const Object& object) {
    const auto vector = [](Vector3 value) { return WriteValue(value, WriteMode::Inspect); };
    return Json::Members{{"name", object.Name()},
                         {"path", object.Path()},
                         {"active", object.IsActive()},
                         {"activeSelf", object.IsActiveSelf()},
                         {"position", vector(object.Position())},
                         {"localPosition", vector(object.LocalPosition())},
                         {"rotation", vector(object.EulerAngles())},
                         {"scale", vector(object.LocalScale())},
                         {"children", static_cast<int>(object.Children().size())}};
}

// Depth first, an object's own components before its children's. The name must be that of the
// component's actual type, and unregistered types are passed over.
const Component* FindComponentNamed(const Object& object, std::string_view typeName) {
    for (const auto& component : object.Components()) {
        const RegisteredType* type = TypeRegistry::Find(typeid(*component));
        if (type && type->name == typeName) return component.get();
    }
    for (const Object* child : object.Children()) {
        if (const Component* component = FindComponentNamed(*child, typeName)) return component;
    }
    return nullptr;
}

Json InspectComponent(const Object& object, std::string_view typeName) {
    const Component* component = FindComponentNamed(object, typeName);
    if (!component) throw DataError(fmt::format("there is no {} on or below {}", typeName, object.Path()));
    Json fields = TypeRegistry::Inspect(*component);
    // Lets "Damagable.enabled" be asked for like any other field.
    fields["enabled"] = component->IsEnabled();
    return fields;
}

}  // namespace

Object& Driver::FindObject(std::string_view path) {
    if (Object* object = Scenes::FindObject(path)) return *object;
    throw DataError(fmt::format("there is no object \"{}\"", path));
}

void Driver::ThrowNotFound(const std::type_info& type, std::string_view path) {
    throw DataError(fmt::format("there is no {} in {}", FullTypeName(type), path.empty() ? "any scene" : path));
}

Json Driver::Get(std::string_view path, std::string_view field) {
    const Object& object = FindObject(path);
    // Without a dot the whole text is the type name, and all of its fields are returned.
    // "Object.position.y" inspects the object itself and leaves "position.y" to select.
    const std::string_view typeName = field.substr(0, field.find('.'));
    const Json fields = typeName == "Object" ? InspectObject(object) : InspectComponent(object, typeName);
    return typeName == field ? fields : Select(fields, field.substr(typeName.size() + 1));
}

std::string Driver::StateHash() {
    Hash hash;
    // The order counts: the same records and objects met in another order give another hash.
    for (const std::string& key : Store::Keys()) hash.Add(key + '=' + *Store::Peek(key));
    for (const Scene* scene : Scenes::All()) {
        for (const Object* root : scene->Roots()) hash.Add(*root);
    }
    // Padded to 16 digits, so every hash has the same length.
    return fmt::format("{:016x}", hash.value);
}

}  // namespace scrap
