/*
 * Spawning instantiates the prefab anew, and despawning deactivates the object and then destroys
 * it, at once or through a game-clock call that re-enters Despawn without a delay.
 */
#include "engine/scene/Pool.h"

namespace scrap::Pool {

Object& Spawn(const Prefab& prefab, Vector3 position, std::optional<Quaternion> rotation, Object* parent) {
    return prefab.Instantiate(position, rotation, parent);
}

void Despawn(Object& object, float delay) {
    if (delay > 0) {
        Tweens::DelayedCall(delay, {&object, [&object] { Despawn(object); }}, Clock::Game);
        return;
    }
    object.SetActive(false);
    object.Destroy();
}

}  // namespace scrap::Pool
