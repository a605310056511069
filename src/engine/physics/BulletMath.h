/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, part by part.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

// Only for the sources of this folder.
namespace scrap {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Here `w` comes first, while Bullet's own constructor takes it last.
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace scrap
