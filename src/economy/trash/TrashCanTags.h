#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Marks the pad that shows while a can has something to give.
class TrashCanInteractableBlockMarker : public Component {};
/// Marks the parent of the effects that every hit plays.
class TrashCanDamageVFXParrentMarker : public Component {};
/// Marks the parent of the items that shrink away as a can empties.
class TrashCanTrashParrentMarker : public Component {};
/// Marks the lid, which content poses closed.
class TrashCanDoorMarker : public Component {};
/// Marks a sibling of the lid that is turned as the open lid is.
class TrashCanDoorOpenTargetMarker : public Component {};

}  // namespace scrap
