#pragma once

#include "engine/scene/Prefab.h"

/// Short-lived objects: effects, projectiles, counters. The pool keeps each template expanded and hands
/// out instances in their authored state, so that nothing of an earlier use can show.
namespace scrap::Pool {

Object& Spawn(const Prefab& prefab, Vector3 position, std::optional<Quaternion> rotation = {},
              Object* parent = nullptr);

/// Spawns and returns the `T` on the root.
template <class T>
T& Spawn(const Prefab& prefab, Vector3 position, std::optional<Quaternion> rotation = {}, Object* parent = nullptr) {
    return Spawn(prefab, position, rotation, parent).RequireComponent<T>();
}

/// Takes it back after `delay` seconds of game time. It goes inactive at that moment, and references to
/// it die with that frame. A second return, or one of an object that is gone by then, is ignored.
void Despawn(Object& object, float delay = 0);

}  // namespace scrap::Pool
