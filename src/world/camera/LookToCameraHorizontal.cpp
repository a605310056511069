/*
 * Copies the main camera's whole rotation to the object in the one update phase that updateType
 * selects; without a camera at the start, it never turns.
 */
#include "world/camera/LookToCameraHorizontal.h"

#include "engine/render/Camera.h"

namespace scrap {

REGISTER_TYPE(LookToCameraHorizontal);

void LookToCameraHorizontal::Describe(Fields<LookToCameraHorizontal>& fields) { FIELDS(updateType); }

void LookToCameraHorizontal::Start() { _camera = Camera::Main(); }

void LookToCameraHorizontal::TurnAt(BillboardUpdate now) {
    if (now == updateType && _camera) GetObject().SetRotation(_camera->GetObject().Rotation());
}

}  // namespace scrap
