/*
 * Keeps services in a table by type and hands them out by that type. The first ones come from an
 * authored queue when the registry is created, later ones through AddSingleton. Every access goes
 * through Instance, which makes a registry if none is alive.
 */
#include "framework/registry/Singleton.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/TypeName.h"

namespace scrap {

namespace {

Ref<Singleton> liveRegistry;

}  // namespace

REGISTER_TYPE(Singleton);

void Singleton::Describe(Fields<Singleton>& fields) { FIELDS(initializationQueue); }

void Singleton::OnCreate() {
    std::vector<Ref<ISingletonObject>> queue;
    for (const Ref<ISingletonObject>& service : initializationQueue) {
        // Empty entries and repeats are left out, so that a service queued twice is set up once.
        if (service) AddUnique(queue, service);
    }
    initializationQueue = queue;

    // Has to precede the loop: AddSingleton goes through Instance, which would otherwise create
    // another registry.
    liveRegistry = this;
    GetObject().KeepAcrossScenes();
    for (const Ref<ISingletonObject>& service : queue) {
        Errors::Guard(service.As<Tracked>(), [&] { AddSingleton(*service); });
    }
}

Singleton& Singleton::Instance() {
    // Relies on OnCreate running within AddComponent, since that is what sets `liveRegistry` for
    // the next line.
    if (!liveRegistry) Object::Create("[Singleton]").AddComponent<Singleton>();
    return *liveRegistry;
}

ISingletonObject& Singleton::Find(const std::type_info& type) {
    const auto& services = Instance().singletonObjectsDict;
    const auto entry = services.find(type);
    // An entry whose service has since been destroyed is treated like one that was never added.
    if (entry == services.end() || !entry->second) {
        throw std::logic_error(Format("Not find {0} singleton!", FullTypeName(type)));
    }
    return *entry->second;
}

void Singleton::Add(const std::type_info& type, ISingletonObject& service) {
    Instance().singletonObjectsDict[type] = service;
    // The service is stored first, so its set-up can already look itself up. With a queue of A and
    // then B, B can find A during set-up, but A cannot yet find B.
    service.OnSingletonCreate();
}

}  // namespace scrap
