#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Gives the zone on its object a box over every tile of the location, open or not.
class TileVolumes : public Component {
private:
    void OnCreate() override;
};

}  // namespace scrap
