#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "engine/ui/CanvasGroup.h"

namespace scrap {

class Camera;
class Canvas;
class Rect;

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
    /// What the enabled ones cover in `camera`'s view, added to `sights`; things behind it and faded widgets are left
    /// out. `areaOf` tells where a canvas of the world is drawn, if anywhere.
    static void OnScreen(const Camera& camera, const std::function<std::optional<Area>(const Canvas&)>& areaOf,
                         std::vector<Sight>& sights);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas* CanvasOf(const Rect& rect) const;

    /// A box in its object's space; a widget keeps its own rectangle.
    Vector3 center{0, 1, 0};
    Vector3 size{0.8f, 2, 0.8f};
    mutable Ref<Canvas> canvas;
    GroupsUp groupsUp;
};

}  // namespace scrap
