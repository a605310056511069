#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Has the main scene take the boot scene's place.
class MainSceneLoader : public Component {
private:
    void OnCreate() override;
};

}  // namespace scrap
