/*
 * Runs routines on one host object, made on demand, and remembers named ones for stopping by name.
 */
#include "framework/registry/Coroutines.h"

namespace scrap {

Coroutines& Coroutines::instance() {
    if (!m_instance) {
        Object& host = Object::Create(NAME);
        host.KeepAcrossScenes();
        m_instance = host.AddComponent<Coroutines>();
    }
    return *m_instance;
}

RoutineHandle Coroutines::StartRoutine(Routine routine, const std::string& name) {
    Coroutines& host = instance();
    // The base class must be named: the plain call would find this class's own static function and
    // recurse without end.
    const RoutineHandle handle = host.Component::StartRoutine(std::move(routine));
    // Handles that no longer hold are dropped at each start, which keeps the list from growing for
    // the whole run.
    std::erase_if(host.namedRoutines, [](const auto& named) { return !named.second; });
    if (!name.empty()) host.namedRoutines.emplace_back(name, handle);
    return handle;
}

void Coroutines::StopRoutine(const std::string& name) {
    for (const auto& [routineName, handle] : instance().namedRoutines) {
        // Names need not be unique, so the loop goes on and stops each match.
        if (routineName == name) handle.Stop();
    }
}

}  // namespace scrap
