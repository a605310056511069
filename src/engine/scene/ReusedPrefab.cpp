/*
 * Hands out an instance whose own active flag is off, and instantiates another when there is none.
 */
#include "engine/scene/ReusedPrefab.h"

#include <algorithm>

namespace scrap {

Object& ReusedPrefab::Take(Vector3 position, Quaternion rotation, Object* parent) {
    RemoveDead(instances);
    const auto waiting = std::ranges::find(instances, false, &Object::IsActiveSelf);
    if (waiting == instances.end()) {
        Object& made = prefab.Instantiate(position, rotation, parent);
        authoredScale = made.LocalScale();
        instances.emplace_back(made);
        return made;
    }

    Object& instance = **waiting;
    instance.KillTweens();
    instance.SetParent(parent);
    instance.SetLocalScale(authoredScale);
    instance.SetPosition(position);
    instance.SetRotation(rotation);
    // Comes last, so that whatever reacts to the activation finds the new parent, scale and pose
    // in place.
    instance.SetActive(true);
    return instance;
}

}  // namespace scrap
