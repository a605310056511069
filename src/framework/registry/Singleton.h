#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// The registry of services, one per exact type. It stands first in the main scene.
class Singleton : public Component {
public:
    static void Describe(Fields<Singleton>& fields);

    /// Throws for a type that was never registered.
    template <class T>
    static T& GetSingleton() {
        return dynamic_cast<T&>(Find(typeid(T)));
    }

    /// Stores the service under its own run-time type, in place of any other, and sets it up.
    static void AddSingleton(ISingletonObject& service) { Add(typeid(service), service); }

    /// The same under the stated type.
    template <class T>
    static void AddSingleton(ISingletonObject& service) {
        Add(typeid(T), service);
    }

private:
    static Singleton& Instance();
    static ISingletonObject& Find(const std::type_info& type);
    static void Add(const std::type_info& type, ISingletonObject& service);

    void OnCreate() override;

    std::vector<Ref<ISingletonObject>> initializationQueue;
    std::unordered_map<std::type_index, Ref<ISingletonObject>> singletonObjectsDict;
};

}  // namespace scrap
