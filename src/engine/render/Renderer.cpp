/*
 * Keeps the run's list of enabled renderers and tells those that are watched when they enter or
 * leave the main camera's view. Asking for either visibility event puts a renderer on the watched
 * list, and `UpdateVisibility` compares what is seen now with what was seen last. Renderers that
 * nobody watches cost nothing there.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"

namespace scrap {

namespace {

struct RendererLists {
    std::vector<Renderer*> enabled;
    std::vector<Ref<Renderer>> watched;
};

// Without a camera nothing is seen, and a disabled renderer counts as unseen, so disabling a
// visible one raises `becameInvisible` at the next update.
bool IsSeen(const Renderer& renderer, const Camera* camera) {
    return renderer.IsActiveAndEnabled() && camera && camera->cullingMask.Contains(renderer.GetObject().GetLayer()) &&
           camera->ViewFrustum().Touches(renderer.WorldBounds());
}

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    FIELDS(material, sharedMaterial, sortingOrder);
    INSPECT(IsVisible);
}

Bounds Renderer::WorldBounds() const { return {Position(), Position()}; }

bool Renderer::IsVisible() const { return IsSeen(*this, Camera::Main()); }

Event<>& Renderer::OnBecameVisible() { return WatchVisibility().becameVisible; }

Event<>& Renderer::OnBecameInvisible() { return WatchVisibility().becameInvisible; }

const std::vector<Renderer*>& Renderer::AllEnabled() { return RunLocal<RendererLists>().enabled; }

void Renderer::UpdateVisibility() {
    std::vector<Ref<Renderer>>& watched = RunLocal<RendererLists>().watched;
    RemoveDead(watched);
    const Camera* camera = Camera::Main();
    // By index, since a handler may start watching another renderer.
    for (size_t i = 0; i < watched.size(); ++i) {
        Renderer* renderer = watched[i].Get();
        // A handler called earlier in this loop may have destroyed it.
        if (!renderer) continue;
        VisibilityEvents& events = *renderer->visibilityEvents;
        if (IsSeen(*renderer, camera) == events.wasVisible) continue;
        // Changed before the handlers run, so that they find the new state already recorded.
        events.wasVisible = !events.wasVisible;
        Errors::Guard(renderer, events.wasVisible ? events.becameVisible : events.becameInvisible);
    }
}

void Renderer::OnEnable() {
    std::vector<Renderer*>& enabled = RunLocal<RendererLists>().enabled;
    listIndex = enabled.size();
    enabled.push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& enabled = RunLocal<RendererLists>().enabled;
    if (listIndex >= enabled.size() || enabled[listIndex] != this) return;
    // The last renderer fills the gap, which makes removal quick but does not keep the list's
    // order. Its `listIndex` must follow, or its own removal would fail the check above. For the
    // last one itself this changes nothing before the pop.
    enabled[listIndex] = enabled.back();
    enabled[listIndex]->listIndex = listIndex;
    enabled.pop_back();
}

Renderer::VisibilityEvents& Renderer::WatchVisibility() {
    // Created on first use, so a renderer enters the watched list only once, whichever event is
    // asked for.
    if (!visibilityEvents) {
        visibilityEvents = std::make_unique<VisibilityEvents>();
        RunLocal<RendererLists>().watched.emplace_back(this);
    }
    return *visibilityEvents;
}

}  // namespace scrap
