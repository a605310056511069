#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace scrap {
namespace {

/// A frame this much brighter than both its neighbours is a flash.
constexpr float flashRise = 1.3f;
/// A label is read from this strength on.
constexpr float readable = 0.3f;
/// How much more a label may show than the world under it, as a fade of both goes on.
constexpr float labelLead = 0.25f;
/// A cover this opaque leaves nothing of what lies under it.
constexpr float opaque = 0.98f;

struct Frame {
    std::int64_t number = 0;
    float brightness = 0;
    double milliseconds = 0;
};

struct Watch {
    bool isOn = false;
    std::filesystem::path folder;
    std::vector<Frame> frames;
    /// By label: the first and last frame, how many, and the strongest showing.
    std::map<std::string, Json> labelsOverBlank;
    Json::Array changesInSight;
    std::vector<std::string> scenes;
    bool wasCovered = true;
};

Watch watch;

float MeanBrightness(const Bitmap& picture) {
    double sum = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel& pixel = picture.At(x, y);
            sum += 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
        }
    }
    return static_cast<float>(sum / (255.0 * picture.Width() * picture.Height()));
}

std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::All()) names.push_back(scene->Name());
    std::ranges::sort(names);
    return names;
}

/// A sprite that fills the whole screen in front of the world, such as the world map's backdrop.
struct Cover {
    float alpha = 0;
    int queue = 0;
    Layer layer;
};

std::optional<Cover> ScreenCover(const Camera& camera) {
    std::optional<Cover> found;
    const Vector2 screen(Screen::Size());
    for (const auto& sprite : Scenes::FindComponents<SpriteRenderer>(Search::ActiveOnly)) {
        if (!sprite->IsActiveAndEnabled() || !camera.cullingMask.Contains(sprite->GetObject().GetLayer())) {
            continue;
        }
        const float alpha = sprite->Alpha() * sprite->GetMaterial().tint.a;
        if (found && alpha <= found->alpha) continue;
        const Bounds box = sprite->WorldBounds();
        if (box.IsEmpty()) continue;
        Bounds seen;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                (corner & 4) ? box.max.z : box.min.z);
            const Vector3 onScreen = camera.WorldToScreenPoint(point);
            if (onScreen.z <= 0) break;
            seen.Add(onScreen);
        }
        const bool fills =
            !seen.IsEmpty() && seen.min.x <= 0 && seen.min.y <= 0 && seen.max.x >= screen.x && seen.max.y >= screen.y;
        if (fills) found = Cover{alpha, sprite->GetMaterial().renderQueue, sprite->GetObject().GetLayer()};
    }
    return found;
}

/// World labels must go with the world: none may show more than the world under it does.
void LookForLabelsOverBlank(std::int64_t frame, bool isCovered) {
    const Camera* camera = Camera::Main();
    if (!camera || isCovered) return;  // then no world is drawn, and no world label with it
    const std::optional<Cover> cover = ScreenCover(*camera);
    if (!cover || cover->alpha < 1 - labelLead) return;
    const float worldShows = 1 - cover->alpha;
    for (const Canvas* canvas : Canvas::All(CanvasSpace::World)) {
        if (canvas->GetObject().GetLayer() == cover->layer) continue;
        float strength = 0;
        for (const DrawnPiece& piece : canvas->DrawnPieces(camera)) {
            if (piece.kind == DrawnPiece::Kind::Text || piece.kind == DrawnPiece::Kind::Icon) {
                strength = std::max(strength, piece.alpha);
            }
        }
        // Drawn after the cover, it lies on it; before, the cover fades it with the world.
        if (TypeRegistry::Inspect(*canvas).At("queue").AsInt() < cover->queue) strength *= 1 - cover->alpha;
        if (strength < readable || strength <= worldShows + labelLead) continue;
        Json& entry = watch.labelsOverBlank[canvas->GetObject().Path()];
        if (entry.IsNull()) entry = Json::Members{{"first", frame}, {"frames", 0}, {"strength", 0.0}, {"world", 1.0}};
        entry["last"] = frame;
        entry["frames"] = entry.At("frames").AsInt() + 1;
        if (strength - worldShows > entry.At("strength").AsDouble() - entry.At("world").AsDouble()) {
            entry["strength"] = std::round(strength * 100) / 100;
            entry["world"] = std::round(worldShows * 100) / 100;
        }
    }
}

void OnFrame(Driver& driver, double milliseconds) {
    bool isCovered = false;
    DrawEvents::OnAskScreenCovered()(isCovered);
    const std::int64_t number = driver.Frames();
    const Bitmap picture = driver.GetGraphics().Capture();
    watch.frames.push_back({number, MeanBrightness(picture), milliseconds});
    if (!watch.folder.empty()) picture.SavePng((watch.folder / fmt::format("{:05}.png", number)).string());
    LookForLabelsOverBlank(number, isCovered);

    std::vector<std::string> scenes = LoadedScenes();
    if (scenes != watch.scenes && !(isCovered && watch.wasCovered)) {
        watch.changesInSight.push_back(
            Json::Members{{"frame", number}, {"scenes", WriteValue(scenes, WriteMode::Inspect)}});
    }
    watch.scenes = std::move(scenes);
    watch.wasCovered = isCovered;
}

/// From now on every frame is drawn and looked at; a folder also keeps the pictures.
void StartWatching(Driver& driver, ScriptWords& words) {
    driver.Start();
    watch = {};
    watch.isOn = true;
    if (!words.IsEmpty()) {
        watch.folder = words.Word();
        std::filesystem::create_directories(watch.folder);
    }
    watch.scenes = LoadedScenes();
    bool isCovered = false;
    DrawEvents::OnAskScreenCovered()(isCovered);
    watch.wasCovered = isCovered;
    driver.afterFrame = [&driver](double milliseconds) { OnFrame(driver, milliseconds); };
}

void StopWatching(Driver& driver, ScriptWords&) { driver.afterFrame = {}; }

/// What the frames watched so far showed: flashes, world labels over a screen where the world is not, and the world
/// changing where it can be seen.
Json Watched(ScriptWords&) {
    Json::Array flashes;
    const auto& frames = watch.frames;
    for (size_t i = 1; i + 1 < frames.size(); ++i) {
        const float brightness = frames[i].brightness;
        if (brightness > flashRise * frames[i - 1].brightness && brightness > flashRise * frames[i + 1].brightness) {
            flashes.push_back(Json::Members{{"frame", frames[i].number},
                                            {"brightness", std::round(brightness * 1000) / 1000},
                                            {"before", std::round(frames[i - 1].brightness * 1000) / 1000},
                                            {"after", std::round(frames[i + 1].brightness * 1000) / 1000}});
        }
    }
    std::vector<Frame> slowest = frames;
    constexpr size_t slowestShown = 3;
    std::ranges::sort(slowest, std::greater{}, &Frame::milliseconds);
    slowest.resize(std::min(slowest.size(), slowestShown));
    Json::Array slow;
    for (const Frame& frame : slowest) {
        slow.push_back(Json::Members{{"frame", frame.number}, {"ms", std::round(frame.milliseconds * 10) / 10}});
    }
    Json::Array labels;
    for (const auto& [label, entry] : watch.labelsOverBlank) {
        Json shown = entry;
        shown["label"] = label;
        labels.push_back(std::move(shown));
    }
    return Json::Members{{"frames", static_cast<std::int64_t>(frames.size())},
                         {"flashes", flashes},
                         {"labels_over_blank", labels},
                         {"changes_in_sight", watch.changesInSight},
                         {"slowest_frames", slow}};
}

const ScriptLines lines{
    {"watch [FOLDER]", StartWatching}, {"unwatch", StopWatching}, {.usage = "watched", .look = Watched}};

}  // namespace
}  // namespace scrap
