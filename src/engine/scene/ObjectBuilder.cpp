/*
 * Turns JSON descriptions into objects in two stages. Add builds the tree, attaches the components
 * and queues each in `entries` with the JSON that its fields come from. Finish, called after the
 * last Add, reads the fields, validates and then wakes the components, so reading starts only when
 * the objects exist. Each property and component is handled inside Checked, so a failure there is
 * reported and the rest goes on.
 */
#include "engine/scene/ObjectBuilder.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneReferences.h"

namespace scrap {
namespace {

/// Runs `work`, and reports a failure with the files, the object and the member that it concerns.
template <class Work>
void Checked(const Json& description, const Object& object, std::string_view member, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        Errors::Report(
            fmt::format("{}: {}: {}: {}", description.At("source").AsString(), object.Path(), member, error.what()));
    }
}

}  // namespace

Object& ObjectBuilder::Add(const Json& description, Object* parent) {
    return *roots.emplace_back(&Build(description, parent, 0));
}

// `order` is a copy: a description's own "order" replaces it for its components and for the
// objects below, while siblings keep the inherited value.
Object& ObjectBuilder::Build(const Json& description, Object* parent, int order) {
    Object& object = *new Object("Object", scene, parent);
    for (const auto& [key, value] : description.AsObject()) {
        Checked(description, object, key, [&] {
            if (key == "order") {
                order = value.AsInt();
            } else {
                SetProperty(object, key, value);
            }
        });
    }
    // Waits for the loop to end, as "order" may stand anywhere among the keys.
    Checked(description, object, "components", [&] { AddComponents(object, description, order); });
    if (const Json* children = description.Find("children")) {
        for (const Json& child : children->AsArray()) {
            if (!child.IsNull()) Build(child, &object, order);
        }
    }
    return object;
}

// Writes the members directly, without the hooks that the setters call. A new object starts stale,
// so its pose needs no marking.
void ObjectBuilder::SetProperty(Object& object, const std::string& key, const Json& value) {
    if (key == "name") {
        object.name = value.AsString();
    } else if (key == "position") {
        object.localPosition = ReadAs<Vector3>(value);
    } else if (key == "rotation") {
        object.localRotation = ReadAs<Quaternion>(value);
    } else if (key == "scale") {
        object.localScale = ReadAs<Vector3>(value);
    } else if (key == "active") {
        object.activeSelf = value.AsBool();
    } else if (key == "layer") {
        object.layer = Layer::Named(value.AsString());
    } else if (key != "components" && key != "children" && key != "source") {
        throw DataError("no such property");
    }
}

void ObjectBuilder::AddComponents(Object& object, const Json& description, int order) {
    const Json* components = description.Find("components");
    if (!components) return;
    for (const auto& [key, fields] : components->AsObject()) {
        Checked(description, object, key, [&] {
            // The key "Light#2" asks for the type "Light", so one object can have several of a
            // type under different keys. Without a "#" the whole key is the type.
            const RegisteredType* type = TypeRegistry::Find(std::string_view(key).substr(0, key.find('#')));
            // The cast below is valid only for a component, so other types are turned away first.
            if (!type || !type->isComponent) throw DataError("no such component");
            const Json* enabled = fields.Find("enabled");
            std::unique_ptr<Component> made(static_cast<Component*>(type->create().release()));
            Component& component = Lifecycle::Attach(object, std::move(made), !enabled || enabled->AsBool());
            entries.push_back({&component, type, &fields, &description, order});
        });
    }
}

void ObjectBuilder::ReadFields(const Entry& entry) {
    SceneReferences context(entry.component->GetObject());
    void* address = RegisteredType::AddressOf(*entry.component);
    if (!entry.fields->Find("enabled")) return entry.type->fields().Read(*entry.fields, address, context);
    // AddComponents has already used "enabled", so the type's fields are read from a copy without
    // it, and the description stays as it was.
    Json ownFields = *entry.fields;
    ownFields.Erase("enabled");
    entry.type->fields().Read(ownFields, address, context);
}

void ObjectBuilder::Finish() {
    SortBy(entries, [](const Entry& entry) { return entry.order; });
    for (const Entry& entry : entries) {
        Checked(*entry.description, entry.component->GetObject(), entry.type->name, [&] { ReadFields(entry); });
    }
    // A separate loop, so that reading has been tried for every entry before the first Validate
    // runs.
    for (const Entry& entry : entries) {
        Checked(*entry.description, entry.component->GetObject(), entry.type->name,
                [&] { Lifecycle::Validate(*entry.component); });
    }

    std::vector<Component*> affected;
    // Activity is settled for whole trees before the first Sync, which depends on it. The entries
    // are synced first, so that their sorting decides who wakes before whom.
    for (Object* root : roots) Lifecycle::SpreadActivity(*root, affected);
    for (const Entry& entry : entries) Lifecycle::Sync(*entry.component);
    // Validation may have added components of its own.
    for (Component* component : affected) Lifecycle::Sync(*component);
}

}  // namespace scrap
