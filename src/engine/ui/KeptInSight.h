#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace scrap {

class Camera;
class Canvas;

/// Something that world canvases which give way must not cover: a thing in the world, such as the player, a widget of
/// the screen's interface, such as a row of counters, or a label of the world, such as a speech bubble, which those
/// drawn over it clear.
class KeptInSight : public Component {
public:
    static void Describe(Fields<KeptInSight>& fields);

    struct Sight {
        /// In pixels.
        Area area;
        bool isWidget;
        /// Of a label of the world, which those drawn under it need not clear.
        const Canvas* canvas = nullptr;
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
