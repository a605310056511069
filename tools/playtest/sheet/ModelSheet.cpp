/*
 * Draws models and sprites by name into one bitmap, a grid of square cells. `DrawModelSheet` sets
 * the screen to the size of a cell and lets a single `Stage` show one name after another. `Show`
 * sets the model, the sprite and the texts, and `DrawCaption`, subscribed to the draw event, lays
 * picture and texts over the scene. As the stage is reused, `Show` has to replace whatever the
 * previous name left behind.
 */
#include "playtest/sheet/ModelSheet.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/serial/Content.h"

#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>

namespace scrap {

namespace {

constexpr int sheetWidth = 1500;
constexpr int largestCell = 750;
constexpr int mostColumns = 7;
/// Every model is scaled to this diagonal, so that one camera and one shadow map suit them all.
constexpr float stageSize = 8;
// From 26 units away, 18 degrees span about 8.2 units, just more than `stageSize`; the three have
// to change together.
constexpr float cameraDistance = 26;
constexpr float fieldOfView = 18;
constexpr Color ink{0.1f, 0.1f, 0.18f};
constexpr Color backdrop{0.55f, 0.63f, 0.72f};

constexpr const char* floorModel = R"({"Floor": [
    "quad 900 900 #c9cdc4 at 0 -.004 0",
    "quad 1 1 #c9cdc4|#c0c5bb at .5 -.002 .5 grid 31 31 1 1"]})";

void AddRectangle(DrawList& list, Vector2 low, Vector2 size, Color color, const SpriteRegion& region) {
    const auto corner = [&](float x, float y) {
        return DrawVertex{{low + size * Vector2(x, y), 0}, region.UvAt({x, y}), color};
    };
    list.AddQuad({.texture = region.texture}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void AddLabel(DrawList& list, std::string text, Vector2 topLeft, float scale) {
    // Has to match the vertex that the font library writes: three floats, then four bytes of
    // colour.
    struct Corner {
        Vector3 position;
        Pixel color;
    };
    // Room for 12 strokes a character; the library stops when the buffer is full and returns the
    // number of quads written.
    std::vector<std::array<Corner, 4>> strokes(text.size() * 12);
    strokes.resize(stb_easy_font_print(0, 0, text.data(), nullptr, strokes.data(), std::span(strokes).size_bytes()));
    for (const auto& stroke : strokes) {
        // The font counts y downwards and the draw list upwards, hence the minus. Corners 0 and 2
        // lie opposite each other.
        const Vector2 from = Vector2(stroke[0].position) * Vector2(scale, -scale);
        const Vector2 to = Vector2(stroke[2].position) * Vector2(scale, -scale);
        AddRectangle(list, topLeft + from, to - from, ink, {});
    }
}

/// The little scene in which one model after another is shown.
class Stage : public Tracked {
public:
    explicit Stage(SheetView view) {
        // Has to come before the next line, which looks the floor up in this content.
        Content::Put("models/sheet", floorModel);
        floor.SetModel(Model("sheet/Floor"));
        floor.castShadows = false;

        Object& eye = Object::Create("Camera");
        eye.SetEulerAngles({view.pitch, 180 + view.yaw, 0});
        // Moves back along its own line of sight, so it faces the origin from any angle. The
        // rotation must be set by then.
        eye.SetPosition(-eye.Forward() * cameraDistance);
        eye.AddComponent<Camera>().fieldOfView = fieldOfView;
        Environment& environment = eye.AddComponent<Environment>();
        // The sun turns with the camera, so the light comes from the same side of the picture in
        // every view.
        environment.sunYaw += 180 + view.yaw;
        environment.hazeColor = backdrop;
        DrawEvents::OnDrawScreen().Subscribe(this, &Stage::DrawCaption);
    }

    void Show(const std::string& name) {
        // A slash without a colon marks a model: "a/b" shows that model with the sprite
        // "icon:a/b". Any other name is a sprite, and the empty model clears the one before.
        const bool isModel = name.find('/') != name.npos && name.find(':') == name.npos;
        const Model model(isModel ? name : "");
        sprite = Sprite(isModel ? "icon:" + name : name);
        subject.SetModel(model);
        // Drops the part up to the last slash before the first space: "a/b c/d" becomes "b c/d".
        // Without a slash, `npos` plus one is 0 and the name stays whole.
        title = name.substr(name.rfind('/', name.find(' ')) + 1);
        figures.clear();
        floor.SetEnabled(isModel);
        if (model) Frame(model);
        fmt::print("{}  {}\n", name, figures);
    }

private:
    void Frame(const Model& model) {
        const Bounds bounds = model.LocalBounds();
        const Vector3 size = bounds.Size();
        // A diagonal of 2 gives a scale of 4. The lower bound prevents a division by zero for an
        // empty model.
        const float scale = stageSize / std::max(Length(size), 0.01f);
        turntable.SetLocalScale(scale);
        turntable.SetPosition(-bounds.Center() * scale);
        // The floor hangs below the turntable and so is placed in the model's own units. It sinks
        // to a lowest point of -0.5, but stays at 0 under a model that starts at 0.3.
        floor.GetObject().SetLocalPosition({0, std::min(bounds.min.y, 0.0f), 0});
        figures =
            fmt::format("{} tris, {:.2f} x {:.2f} x {:.2f}", model.GetMesh()->TriangleCount(), size.x, size.y, size.z);
    }

    void DrawCaption(DrawList& list) const {
        const float side = Screen::Width();
        const SpriteRegion& region = sprite.Region();
        const float pictureSide = side * (subject.GetModel() ? 0.24f : 0.75f);
        // The longer edge gets the full length: alone on a screen of 400, a region of 200 x 100
        // becomes 300 x 150.
        const Vector2 size = region.size / std::max(region.size.x, region.size.y) * pictureSide;
        const Vector2 low = subject.GetModel() ? Vector2(side - size.x - 2, 2) : (side - size) / 2.0f;
        AddRectangle(list, low, size, Colors::white, region);
        AddLabel(list, title, {4, side - 3}, 2);
        AddLabel(list, figures, {4, side < 400 ? 12 : 22}, side < 400 ? 1 : 2);
    }

    // Must be declared before `subject` and `floor`, whose initializers use it.
    Object& turntable = Object::Create("Turntable");
    MeshRenderer& subject = turntable.AddComponent<MeshRenderer>();
    MeshRenderer& floor = Object::Create("Floor", &turntable).AddComponent<MeshRenderer>();
    Sprite sprite;
    std::string title;
    std::string figures;
};

}  // namespace

Bitmap DrawModelSheet(Graphics& graphics, const std::vector<std::string>& names, SheetView view) {
    // Ten names give 4 columns, 3 rows and cells of 375 pixels. The lower bound keeps an empty
    // list from dividing by zero.
    const int columns = std::clamp(int(std::ceil(std::sqrt(names.size()))), 1, mostColumns);
    const int rows = (Count(names) + columns - 1) / columns;
    const int cell = std::min(largestCell, sheetWidth / columns);
    // Two pixels short of the cell and pasted one pixel in, so a border of ink stays around each
    // picture.
    Screen::SetSize(Vector2Int(cell - 2));

    Stage stage(view);
    Bitmap sheet(columns * cell, rows * cell, Pixel::From(ink));
    for (int i = 0; i < Count(names); ++i) {
        Errors::Guard(nullptr, [&] {
            stage.Show(names[i]);
            sheet.Paste(graphics.Capture(), i % columns * cell + 1, i / columns * cell + 1);
        });
    }
    return sheet;
}

}  // namespace scrap
