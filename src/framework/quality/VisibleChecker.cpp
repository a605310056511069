/*
 * Collects the renderers at and below its object once, on creation, and later answers from that
 * list.
 */
#include "framework/quality/VisibleChecker.h"

#include "engine/render/MeshRenderer.h"

namespace scrap {

REGISTER_TYPE(VisibleChecker);

void VisibleChecker::OnCreate() {
    // Added before the search, so that the helper can be found by it too.
    Object::Create("VisibleCheckHelpRenderer", &GetObject()).AddComponent<MeshRenderer>();
    allRenderers = GetObject().GetComponentsInChildren<Renderer>(Search::ActiveOnly);
}

bool VisibleChecker::IsVisibleInCamera() const {
    // Renderers that have gone since the search are skipped, and an empty list counts as not
    // visible.
    return std::ranges::any_of(allRenderers,
                               [](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); });
}

}  // namespace scrap
