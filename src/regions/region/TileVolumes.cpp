/*
 * On creation, lays a trigger box over each tile found in the scene, as a child of its own object
 * and on the same layer. Tiles added afterwards get no box.
 */
#include "regions/region/TileVolumes.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "world/layout/Grid.h"
#include "world/tiles/TileController.h"

namespace scrap {

REGISTER_TYPE(TileVolumes);

void TileVolumes::OnCreate() {
    for (const auto& tile : GetObject().GetScene().FindComponents<TileController>()) {
        Object& volume = Object::Create("Volume", &GetObject());
        volume.SetLayer(GetObject().GetLayer());
        volume.SetPosition(tile->Position());
        volume.SetRotation(noRotation);
        auto& box = volume.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(Vector3(tileSize));
    }
}

}  // namespace scrap
