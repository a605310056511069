#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// An owner for routines, with no behaviour of its own.
class RoutineHolder : public Component {};

/// Keeps its object across scene loads.
class KeepAcrossScenesEnabler : public Component {
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

/// Destroys its object when it starts: for what only the authors should see.
class Destroyer : public Component {
    void Start() override { GetObject().Destroy(); }
};

}  // namespace scrap
