#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace scrap {

class Camera;

/// Something that world canvases which give way must not cover: a thing in the world, such as the player, or a
/// widget of the screen's interface, such as a row of counters.
class KeptInSight : public Component {
public:
    static void Describe(Fields<KeptInSight>& fields);

    struct Sight {
        /// In pixels.
        Area area;
        bool isWidget;
    };
    /// What the enabled ones cover in `camera`'s view; things behind it and faded widgets are left out.
    static std::vector<Sight> OnScreen(const Camera& camera);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A box in its object's space; a widget keeps its own rectangle.
    Vector3 center{0, 1, 0};
    Vector3 size{0.8f, 2, 0.8f};
};

}  // namespace scrap
