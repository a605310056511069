#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace scrap {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (created) Lifecycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) return {};
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAllOf(*this);
}

void Component::DestroyComponent() { Lifecycle::DestroyLater(*this); }

// Reaching one of these three shows that the class has no such hook, so it is never called again.
void Component::FixedUpdate() { unusedHooks |= 1 << Lifecycle::FixedUpdate; }
void Component::Update() { unusedHooks |= 1 << Lifecycle::Update; }
void Component::LateUpdate() { unusedHooks |= 1 << Lifecycle::LateUpdate; }

void Component::WatchTransform() {
    watchesTransform = true;
    object->hasWatchers = true;
}

}  // namespace scrap
