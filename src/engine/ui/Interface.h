#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace scrap {

class Object;

/// The interface as a whole.
namespace Interface {

/// The object whose widget catches a press at a point of the screen; null when it goes through to the world.
Object* ObjectAt(Vector2 pixels);
/// The middle of a widget on a screen canvas, or of a `ColliderButton`, in pixels; none for other objects.
std::optional<Vector2> ScreenCenterOf(Object& object);
/// Whether a press at that place would reach the object's own control now, and be answered.
bool CanPress(Object& object);

/// Only the engine calls these: after `Input::Update`, and after the camera has moved.
void HandleInput();
void LayOut();

}  // namespace Interface

}  // namespace scrap
