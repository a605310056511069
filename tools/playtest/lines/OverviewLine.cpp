/*
 * Takes one picture of the whole location through a temporary camera with its own environment. The
 * extent of the tiles sets the distance, and the distance in turn sets the haze, shadows, lens and
 * clipping, so that locations of any size fit the picture.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Screen.h"
#include "engine/scene/Prefab.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Staging.h"
#include "world/layout/Grid.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"

namespace scrap {
namespace {

constexpr float pitch = 60;
constexpr float margin = 3.5f * tileSize;

Bounds ExtentOfLocation() {
    Bounds extent;
    for (const auto& [key, tile] : Staging::Location().AllLocationTiles()) extent.Add(tile->Position());
    return extent;
}

/// Pictures the whole location from far above, through clear air.
void Overview(Driver& driver, ScriptWords& words) {
    const Bounds extent = ExtentOfLocation();
    // The margin widens the whole size, so half of it falls on each side.
    const Vector3 size = extent.Size() + margin;
    const float distance = Length(size);

    Object& eye = Object::Create("Overview");
    eye.SetEulerAngles({pitch, 0, 0});
    // Backing off along its own view keeps the location's center in the middle of the picture.
    eye.SetPosition(extent.Center() - eye.Forward() * distance);

    const Environment& local = Environment::Current();
    Json air = TypeRegistry::Inspect(local);
    // The rest of the current environment is kept. Haze starts where the far clip ends, so none of
    // it reaches the picture.
    air.Merge(Json::Members{{"hazeStart", 2 * distance}, {"hazeEnd", 3 * distance}, {"shadowDistance", 2 * distance}});
    // The depth appears shortened by the pitch, and the width counts by the aspect. At 100 wide,
    // 80 deep and an aspect of 0.5, the larger of 69 and 200 is halved to 100.
    const float halfHeight = std::max(size.z * std::sin(glm::radians(pitch)), size.x / Screen::Aspect()) / 2;
    const Json lens = Json::Members{{"priority", 100},
                                    {"fieldOfView", 2 * glm::degrees(std::atan(halfHeight / distance))},
                                    {"nearClip", distance / 3},
                                    {"farClip", 2 * distance},
                                    {"cullingMask", Camera::Main()->cullingMask.Write(WriteMode::Inspect)}};
    const Json components = Json::Members{{"Camera", lens}, {"Environment", air}};
    Prefab::FromJson(Json::Members{{"components", components}}).Instantiate(&eye);

    driver.Screenshot(words.Word());
    eye.SetActive(false);
    eye.Destroy();
}

const ScriptLines lines{{"overview FILE.png", Overview}};

}  // namespace
}  // namespace scrap
