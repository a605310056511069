/*
 * Resolves authored reference strings to objects and components, starting from one origin object.
 * Resolve splits a reference into a path, a trailing star or two and a component type, FindObject
 * follows the path, and a Filter gathers what matches at the place found. The origin is held by
 * reference, so it must outlive the context.
 */
#include "engine/scene/SceneReferences.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace scrap {
namespace {

struct Filter {
    const WantedType& wanted;
    /// Null for any.
    const RegisteredType* exactType = nullptr;

    void Collect(Object& object, std::vector<Tracked*>& found) const {
        // Where objects themselves are wanted, the object is the match and its components are not
        // looked at.
        if (!exactType && wanted.accepts(object)) return found.push_back(&object);
        for (const auto& owned : object.Components()) {
            Component& component = *owned;
            // A type named in the reference must match exactly; a derived component does not
            // count.
            if (exactType ? typeid(component) == *exactType->type : wanted.accepts(component)) {
                found.push_back(&component);
            }
        }
    }

    void CollectDeep(Object& object, std::vector<Tracked*>& found) const {
        Collect(object, found);
        for (Object* child : object.Children()) CollectDeep(*child, found);
    }
};

Object* FindRoot(const Scene& scene, std::string_view name) {
    const auto root = std::ranges::find(scene.Roots(), name, &Object::Name);
    return root == scene.Roots().end() ? nullptr : *root;
}

}  // namespace

std::vector<Tracked*> SceneReferences::Resolve(const Json& reference, const WantedType& wanted) {
    if (reference.IsObject() || reference.AsString().starts_with('@')) return ReadContext::Resolve(reference, wanted);

    std::string_view path = reference.AsString();
    Filter filter{wanted};
    if (const std::size_t colon = path.find(':'); colon != std::string_view::npos) {
        filter.exactType = TypeRegistry::Find(path.substr(colon + 1));
        if (!filter.exactType) throw DataError(reference.Dump() + " names an unknown component");
        path = path.substr(0, colon);
    }
    // Two stars are tested first, as such a path also ends with one.
    const int stars = path.ends_with("**") ? 2 : path.ends_with('*') ? 1 : 0;
    path.remove_suffix(stars);
    Object* object = FindObject(path);
    if (!object) throw DataError("there is no object " + reference.Dump());

    std::vector<Tracked*> found;
    // Two stars take in the object itself and everything below it, one star just its direct
    // children. Both may find nothing, while a plain path must have a match and keeps the first.
    if (stars == 2) {
        filter.CollectDeep(*object, found);
    } else if (stars == 1) {
        for (Object* child : object->Children()) filter.Collect(*child, found);
    } else {
        filter.Collect(*object, found);
        if (found.empty()) throw DataError(reference.Dump() + " has no " + FullTypeName(wanted.type));
        found.resize(1);
    }
    return found;
}

Object* SceneReferences::FindObject(std::string_view path) const {
    if (!path.starts_with('#') && !path.starts_with('/')) return origin.Find(path);
    // The search starts at 1 to pass over a leading slash. "/Room/Lamp" has its next slash at 5,
    // so the name is "Room" and the rest "Lamp". "#Door" has none, so the end of the path serves
    // instead and the rest is empty.
    const std::size_t slash = std::min(path.find('/', 1), path.size());
    const std::string_view name = path.substr(1, slash - 1);
    const Object* first = path[0] == '#' ? FindNearest(name) : FindRoot(origin.GetScene(), name);
    return first ? first->Find(path.substr(std::min(slash + 1, path.size()))) : nullptr;
}

Object* SceneReferences::FindNearest(std::string_view name) const {
    // Widens the search by one parent at a time, so a match close to the origin wins over one
    // elsewhere in the scene. The roots come last, first by their own names and then by what is
    // below them.
    for (Object* scope = &origin; scope; scope = scope->Parent()) {
        if (scope->Name() == name) return scope;
        if (Object* found = scope->FindBelow(name)) return found;
    }
    if (Object* root = FindRoot(origin.GetScene(), name)) return root;
    for (const Object* root : origin.GetScene().Roots()) {
        if (Object* found = root->FindBelow(name)) return found;
    }
    return nullptr;
}

}  // namespace scrap
