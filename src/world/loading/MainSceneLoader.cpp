/*
 * Loads the main scene as soon as the component is created.
 */
#include "world/loading/MainSceneLoader.h"

#include "engine/scene/Scene.h"

namespace scrap {

REGISTER_TYPE(MainSceneLoader);

void MainSceneLoader::OnCreate() { Scenes::Load("scenes/main"); }

}  // namespace scrap
