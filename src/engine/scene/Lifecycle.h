#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace scrap {

/// Calls the components' hooks in the promised order. Internal to the engine.
class Lifecycle {
public:
    enum Hook { FixedUpdate, Update, LateUpdate, HookCount };

    /// Makes `object` own the component, without calling any hook yet.
    static Component& Attach(Object& object, std::unique_ptr<Component> component, bool enabled);
    static void Validate(Component& component);

    /// Works out which objects from `object` down are active, and appends the components affected.
    static void SpreadActivity(Object& object, std::vector<Component*>& affected);
    static void RefreshActivity(Object& object);
    /// Creates, enables or disables the component as its own and its object's switches now ask.
    static void Sync(Component& component);

    static void StartPending();
    /// Starts those that are new, then calls the hook of all that have one.
    static void Run(Hook hook);

    static void DestroyLater(Object& object);
    static void DestroyLater(Component& component);
    static void DestroyPending();
    /// All are told of their end before the first is deleted.
    static void DestroyNow(const std::vector<Ref<Object>>& objects);

    /// Changes whenever a component is added or removed, or an object is moved or deleted: what is
    /// worked out from where components stand can be kept while it stays the same.
    static std::uint64_t ArrangementVersion();
    static void NoteRearrangement();

private:
    static void List(Component& component);
    static void Disable(Component& component);
    static bool Retire(Component& component);
    static bool Retire(Object& object);
};

}  // namespace scrap
