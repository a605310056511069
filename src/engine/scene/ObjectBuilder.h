#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace scrap {

/// Makes objects from expanded descriptions, which must outlive it. Internal to the engine.
/// Mistakes in content are reported, and everything else is built all the same.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Scene& target) : scene(target) {}

    /// Makes the objects and their components, all still asleep.
    Object& Add(const Json& description, Object* parent);
    /// Reads all fields, validates, and creates the components of the active objects.
    void Finish();

private:
    struct Entry {
        Component* component;
        const RegisteredType* type;
        const Json* fields;
        const Json* description;
        int order;
    };

    Object& Build(const Json& description, Object* parent, int order);
    void SetProperty(Object& object, const std::string& key, const Json& value);
    void AddComponents(Object& object, const Json& description, int order);
    static void ReadFields(const Entry& entry);

    Scene& scene;
    std::vector<Object*> roots;
    std::vector<Entry> entries;
};

}  // namespace scrap
