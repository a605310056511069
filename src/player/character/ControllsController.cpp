/*
 * Turns the stick's two axes into a vector on the ground plane, for callers that reach it through
 * Instance(). That reference is filled in OnCreate, so Instance() must not be used earlier.
 */
#include "player/character/ControllsController.h"

#include "engine/core/RunLocal.h"
#include "engine/ui/Stick.h"

namespace scrap {

REGISTER_TYPE(ControllsController);

void ControllsController::Describe(Fields<ControllsController>& fields) { FIELDS(joystick); }

ControllsController& ControllsController::Instance() { return *RunLocal<Ref<ControllsController>>(); }

void ControllsController::OnCreate() { RunLocal<Ref<ControllsController>>() = this; }

Vector3 ControllsController::GetJoystickValue() const { return {joystick->Horizontal(), 0, joystick->Vertical()}; }

}  // namespace scrap
