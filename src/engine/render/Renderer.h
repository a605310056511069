#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace scrap {

class DrawContext;

/// Base of everything that is drawn in the world. It costs nothing per frame unless a frame is drawn or
/// its visibility events are used. A class that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The shared material when content gave it one, otherwise its own.
    Material& GetMaterial() { return sharedMaterial ? *sharedMaterial : material; }
    const Material& GetMaterial() const { return sharedMaterial ? *sharedMaterial : material; }
    bool HasSharedMaterial() const { return bool(sharedMaterial); }

    /// The box round what it draws, in the world; its position when it draws nothing.
    virtual Bounds WorldBounds() const;
    /// Enabled, and in the main camera's view and layers. The same with and without a window.
    bool IsVisible() const;

    /// Raised after the camera has moved; the first in the first frame that it is seen in.
    Event<>& OnBecameVisible();
    Event<>& OnBecameInvisible();

    /// Called while a frame is drawn, if the renderer or its shadow may be in view. It must change nothing
    /// that the game depends on.
    virtual void Draw(DrawContext& context) = 0;
    virtual bool CastsShadows() const { return false; }

    /// All that are enabled, in no particular order.
    static const std::vector<Renderer*>& AllEnabled();
    /// Raises the visibility events. Only the engine calls it.
    static void UpdateVisibility();

    /// Among see-through things of one render queue, a higher order is drawn later; then the nearer is.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct VisibilityEvents {
        Event<> becameVisible;
        Event<> becameInvisible;
        bool wasVisible = false;
    };

    VisibilityEvents& WatchVisibility();

    Material material;
    Ref<Material> sharedMaterial;
    std::unique_ptr<VisibilityEvents> visibilityEvents;
    size_t listIndex = 0;
};

}  // namespace scrap
