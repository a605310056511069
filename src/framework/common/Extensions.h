#pragma once

#include <string>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace scrap {

class Collider;
class NavAgent;
class Rect;

/// Small operations on engine values, used all over the game.
inline namespace Extensions {

inline Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
inline Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
inline Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
inline Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
inline Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

inline void SetActive(Object& object) { object.SetActive(true); }
inline void SetActive(const Component& component) { SetActive(component.GetObject()); }
inline void SetInactive(Object& object) { object.SetActive(false); }
inline void SetInactive(const Component& component) { SetInactive(component.GetObject()); }

/// Puts `object` at its new parent's position and rotation; its world scale stays.
void SetToParent(Object& object, Object& parent);
void DestroyAllChild(const Object& parent);
Rect* GetRectTransform(const Component& component);

/// True for a point inside or on the collider.
bool ContainsPoint(const Collider& collider, Vector3 point);

bool IsOnNavMesh(const NavAgent& agent);
/// The agent has arrived and stands still. One without a path counts as arrived.
bool IsInDestanation(const NavAgent& agent);

/// An empty list gives the type's default value.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random().Range(0, Count(list))];
}
/// From x to y, both included.
inline float GetRandom(Vector2 range) { return Random().Range(range.x, range.y); }
/// From x up to but not including y.
inline int GetRandom(Vector2Int range) { return Random().Range(range.x, range.y); }

}  // namespace Extensions

/// Small operations on numbers.
inline namespace SimpleTypeExtentions {

/// Maps one range onto another, never leaving it; an empty old range gives `newMin`.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
int Remap(int value, int oldMin, int oldMax, int newMin, int newMax);

/// 999, 1.5k, 2.5m.
std::string FormatIntToBigNumber(int value);
/// Rounds down to a multiple of `step`, but leaves a value up to `step` as it is.
int FormatToNumber(int value, int step);

}  // namespace SimpleTypeExtentions

}  // namespace scrap
