/*
 * Decides when components get their hooks and when objects are removed. A change of activity goes
 * through `RefreshActivity` to `Sync`, which creates, enables or disables each affected component
 * and queues it for `Start`. `Run` first starts what is pending, then calls one per-frame hook on
 * the components listed for it. Requests to destroy only join a queue, which `DestroyPending`
 * empties by retiring components before it frees them.
 */
#include "engine/scene/Lifecycle.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"

namespace scrap {
namespace {

struct Queues {
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> hooked[Lifecycle::HookCount];
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::uint64_t arrangement = 1;
};

Queues& State() { return RunLocal<Queues>(); }

void Call(Component& component, void (Component::*hook)()) {
    Errors::Guard(component, [&] { (component.*hook)(); });
}

}  // namespace

std::uint64_t Lifecycle::ArrangementVersion() { return State().arrangement; }

void Lifecycle::NoteRearrangement() { ++State().arrangement; }

// Runs no hook: the component stays uncreated until `Sync` reaches it.
Component& Lifecycle::Attach(Object& object, std::unique_ptr<Component> component, bool enabled) {
    NoteRearrangement();
    component->object = &object;
    component->enabled = enabled;
    return *object.components.emplace_back(std::move(component));
}

// Called without the guard that the other hooks have, so an exception such as `DataError` reaches
// the caller.
void Lifecycle::Validate(Component& component) { component.Validate(); }

// Stops where an object's state does not change, since its children depend on nothing else above
// them. Components are gathered before any hook runs, so that hooks see the whole tree in its new
// state.
void Lifecycle::SpreadActivity(Object& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf && !object.retired && (!object.parent || object.parent->active);
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (Object* child : object.children) SpreadActivity(*child, affected);
}

void Lifecycle::RefreshActivity(Object& object) {
    std::vector<Component*> affected;
    SpreadActivity(object, affected);
    for (Component* component : affected) Sync(*component);
}

void Lifecycle::Sync(Component& component) {
    const Object& object = *component.object;
    if (!object.active) component.StopAllRoutines();
    // The flag is set before the call, so a hook that calls `SetEnabled`, and so comes back here,
    // does not run `OnCreate` twice.
    if (object.active && !std::exchange(component.created, true)) Call(component, &Component::OnCreate);

    // The creation hook may have changed either switch.
    if (!object.active || !component.enabled) return Disable(component);
    if (std::exchange(component.live, true)) return;
    // A component that has not started is kept off the per-frame lists until `StartPending` has
    // taken it.
    if (component.started) {
        List(component);
    } else {
        State().unstarted.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    if (std::exchange(component.live, false)) Call(component, &Component::OnDisable);
}

// Lists the component for all hooks not yet known to be unused. One that overrides only `Update`
// is called once for each of the others, which marks them unused, and `Run` then drops it from
// those lists.
void Lifecycle::List(Component& component) {
    for (int hook = 0; hook < HookCount; ++hook) {
        if ((component.unusedHooks | component.listedHooks) & 1 << hook) continue;
        component.listedHooks |= 1 << hook;
        State().hooked[hook].emplace_back(component);
    }
}

void Lifecycle::StartPending() {
    auto& unstarted = State().unstarted;
    // Goes by index because `Start` may add components and move the array; those are started in
    // this same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // `started` is tested last, so a component disabled while waiting stays unstarted and
        // `Sync` queues it again later. It also skips a component that was queued twice.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        List(*component);
        Call(*component, &Component::Start);
    }
    unstarted.clear();
}

void Lifecycle::Run(Hook hook) {
    constexpr void (Component::*methods[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    StartPending();
    auto& listed = State().hooked[hook];
    // The count is taken beforehand, so components listed during the pass wait for the next one.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].Get();
        if (component && component->live) Call(*component, methods[hook]);
    }
    // Removal waits until after the loop to keep its indices valid. Clearing the listed bit lets
    // `List` add the component again once it is enabled.
    std::erase_if(listed, [bit = 1 << hook](const Ref<Component>& component) {
        if (component && component->live && !(component->unusedHooks & bit)) return false;
        if (component) component->listedHooks &= ~bit;
        return true;
    });
}

void Lifecycle::DestroyLater(Object& object) {
    if (!std::exchange(object.doomed, true)) State().doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    if (!std::exchange(component.doomed, true)) State().doomedComponents.emplace_back(component);
}

// Clearing `created` makes `OnDestroy` run at most once and only after `OnCreate`. It also keeps a
// later `SetEnabled` from reaching `Sync`.
bool Lifecycle::Retire(Component& component) {
    component.StopAllRoutines();
    Disable(component);
    if (!std::exchange(component.created, false)) return false;
    Call(component, &Component::OnDestroy);
    return true;
}

// Parents are told first, so that a vehicle can still put its rider out. Says whether a hook ran.
bool Lifecycle::Retire(Object& object) {
    // Keeps `SpreadActivity` from making the object active again while its hooks run.
    object.retired = true;
    object.active = false;
    bool anyHook = false;
    for (std::size_t i = 0; i < object.components.size(); ++i) anyHook |= Retire(*object.components[i]);
    // Walks a copy, because hooks may change the list. A child that a hook has moved to another
    // parent is spared.
    for (Object* child : std::vector(object.children)) {
        if (child->parent == &object) anyHook |= Retire(*child);
    }
    return anyHook;
}

void Lifecycle::DestroyNow(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (object) object->doomed = true;
    }
    // A hook may hang new objects under those that are going.
    for (bool anyHook = true; std::exchange(anyHook, false);) {
        for (const Ref<Object>& object : objects) anyHook |= object && Retire(*object);
    }
    NoteRearrangement();
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        // The parent's list holds plain pointers, so the object leaves it before it is deleted.
        std::erase(object->Siblings(), object.Get());
        if (object->parent) object->parent->AnnounceChildren();
        delete object.Get();
    }
}

void Lifecycle::DestroyPending() {
    Queues& queues = State();
    // Hooks may ask for more to be destroyed. Each queue is taken out whole before it is walked,
    // and the loop goes on until both stay empty.
    while (!queues.doomedObjects.empty() || !queues.doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(queues.doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            Retire(*component);
            auto& owned = component->object->components;
            const auto entry = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
            // Holds the component until its entry is gone, so that its destructor runs when the
            // object no longer lists it.
            const std::unique_ptr<Component> removed = std::move(*entry);
            owned.erase(entry);
            NoteRearrangement();
        }
        DestroyNow(std::exchange(queues.doomedObjects, {}));
    }
}

}  // namespace scrap
