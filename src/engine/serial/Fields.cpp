/*
 * Applies a type's list of fields and actions to an instance known only as a void pointer. Each
 * operation covers the type's own entries and then recurses into the parents' lists, converting
 * the pointer to the parent type at each step. The instance passed in must therefore be of the
 * very type that the list describes.
 */
#include "engine/serial/Fields.h"

#include <algorithm>

namespace scrap {

void FieldList::Push(Field field) { fields.push_back(field); }
void FieldList::Push(Operation operation) { operations.push_back(operation); }
void FieldList::Push(Parent parent) { parents.push_back(parent); }

void FieldList::Read(const Json& json, void* instance, ReadContext& context) const {
    for (const auto& [name, member] : json.AsObject()) {
        try {
            if (!ReadField(name, member, instance, context) && !context.IsRecord()) throw DataError("no such field");
        } catch (const DataError& error) {
            RethrowIn(name, error);
        }
    }
}

bool FieldList::ReadField(std::string_view name, const Json& json, void* instance, ReadContext& context) const {
    for (const Field& field : fields) {
        // A field that is only inspected cannot be set, so content that names it fails like an
        // unknown field unless a parent can read that name.
        if (!field.read || field.name != name) continue;
        field.read(json, instance, context);
        return true;
    }
    return std::ranges::any_of(parents, [&](const Parent& parent) {
        // A base may lie at another address within the object, so the pointer must be converted
        // before the parent's list uses it.
        return parent.list->ReadField(name, json, parent.upcast(instance), context);
    });
}

Json FieldList::Write(const void* instance, WriteMode mode) const {
    Json json = Json::Members{};
    for (const Parent& parent : parents) {
        Json inherited = parent.list->Write(parent.upcast(const_cast<void*>(instance)), mode);
        // Parents are written first, so the type's own field replaces an inherited one of the same
        // name, matching the order in `ReadField`.
        for (auto& [name, member] : inherited.EditObject()) json[name] = std::move(member);
    }
    for (const Field& field : fields) {
        if (field.read || mode == WriteMode::Inspect) json[field.name] = field.write(instance, mode);
    }
    return json;
}

bool FieldList::HasAction(std::string_view name) const {
    return std::ranges::any_of(operations, [name](const Operation& operation) { return operation.name == name; }) ||
           std::ranges::any_of(parents, [name](const Parent& parent) { return parent.list->HasAction(name); });
}

void FieldList::CallAction(std::string_view name, void* instance, const Json& argument, ReadContext& context) const {
    for (const Operation& operation : operations) {
        if (operation.name == name) return operation.call(instance, argument, context);
    }
    // The type's own action hides a parent's. An unknown name does nothing here, so ask
    // `HasAction` first where that matters.
    for (const Parent& parent : parents) {
        if (parent.list->HasAction(name))
            return parent.list->CallAction(name, parent.upcast(instance), argument, context);
    }
}

}  // namespace scrap
