#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Stick;

/// The one reader of the on-screen stick.
class ControllsController : public Component {
public:
    static void Describe(Fields<ControllsController>& fields);

    static ControllsController& Instance();

    /// (horizontal, 0, vertical).
    Vector3 GetJoystickValue() const;

private:
    void OnCreate() override;

    Ref<Stick> joystick;
};

}  // namespace scrap
