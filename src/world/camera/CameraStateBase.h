#pragma once

#include <memory>

#include "engine/core/Table.h"
#include "world/camera/CameraStates.h"

namespace scrap {

struct CameraStateContext;

/// One way of using the camera rig. Each state is made once and reused.
class CameraStateBase {
public:
    using CameraStates = scrap::CameraStates;

    virtual ~CameraStateBase() = default;

    virtual void StartState(CameraStateContext& context) = 0;
    virtual void StopState() {}
};

using CameraStateTable = Table<CameraStates, std::unique_ptr<CameraStateBase>>;

/// A state for every value but `None`.
CameraStateTable CreateCameraStates();

}  // namespace scrap
