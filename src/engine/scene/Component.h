#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Object.h"
#include "engine/serial/TypeRegistry.h"

namespace scrap {

/// One behaviour of a scene object. Override only the hooks you need: the others cost nothing.
class Component : public Tracked {
public:
    Object& GetObject() const { return *object; }
    Vector3 Position() const { return object->Position(); }

    /// Looks on this component's own object; null when there is none.
    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    /// A disabled component gets no `Start` and no per-frame hooks; its routines go on.
    /// Content can say `"enabled": false` on any component.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object, and past `OnEnable`.
    bool IsActiveAndEnabled() const { return live; }

    /// Runs the first step at once. The routine ends when this object is deactivated or destroyed;
    /// on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls once after `seconds` of real time, even if inactive by then, unless destroyed.
    template <class Function>
    Tween CallAfter(float seconds, Function function) {
        return Tweens::DelayedCall(seconds, Action(this, std::move(function)));
    }
    template <class Self>
    Tween CallAfter(float seconds, void (Self::*method)()) {
        return Tweens::DelayedCall(seconds, Action(static_cast<Self*>(this), method));
    }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();
    /// From the request to destroy it, or its object, until it is gone.
    bool IsBeingDestroyed() const { return doomed || object->IsBeingDestroyed(); }

protected:
    /// Once all fields of the scene or prefab are read, active or not: the place to fill empty
    /// references from the neighbours, and to throw `DataError` for a mistake in content.
    virtual void Validate() {}
    /// When the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, after all objects that came with this one were created.
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    /// After animation, before the camera.
    virtual void LateUpdate();
    /// Also just before `OnDestroy`.
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. `Scenes::IsShuttingDown` tells the application's end from an unload.
    virtual void OnDestroy() {}

    /// Asks for `OnTransformChanged`.
    void WatchTransform();
    /// The world pose went stale. It is not called again until the pose has been read; only take a note.
    virtual void OnTransformChanged() {}
    /// This object or one above it got a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, or switched on or off. Only take a note.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class Lifecycle;

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
    bool doomed = false;
    bool hasRoutines = false;
    bool watchesTransform = false;
    /// One bit a per-frame hook: those found not to be overridden, and those it is listed for.
    std::uint8_t unusedHooks = 0;
    std::uint8_t listedHooks = 0;
};

}  // namespace scrap
