/*
 * Turns a name into a shared entry at once, but into pixels only on demand. The constructors find
 * or add the entry in the run's library, so sprites of one name share one picture. Region puts
 * that picture into the atlas at its first call, drops the source it came from and from then on
 * just returns the stored region.
 */
#include "engine/render/Sprite.h"

#include <optional>
#include <unordered_map>

#include "engine/core/RunLocal.h"
#include "engine/render/Model.h"
#include "engine/render/model/Words.h"
#include "engine/render/sprite/ModelPainter.h"
#include "engine/render/sprite/SpriteAtlas.h"
#include "engine/render/sprite/SpriteShape.h"

namespace scrap {

struct Sprite::Entry {
    std::string name;
    /// Empty once the picture is in the atlas.
    std::function<Bitmap()> paint;
    /// As a part of the half width.
    float border = 0;
    // Holds its defaults until Region has filled it.
    SpriteRegion region;
    /// A picture made at run time, until it is in the atlas. It may wait long to be shown, as the map's do.
    std::optional<PackedBitmap> made;
};

namespace {

struct SpriteLibrary {
    std::unordered_map<std::string, std::shared_ptr<Sprite::Entry>> entries;
    SpriteAtlas atlas;
};

struct ModelView {
    std::string_view prefix;
    Bitmap (*paint)(const Mesh&);
};
constexpr ModelView modelViews[] = {
    {"icon:", PaintIcon}, {"picture:", PaintPicture}, {"front:", PaintFront}, {"top:", PaintTop}};

// Reads the whole name now, so that a mistake is thrown where the sprite is made and not at its
// first drawing. A name with a view's prefix shows a model; any other is read as a shape.
Sprite::Entry ReadEntry(const std::string& name) {
    for (const ModelView& view : modelViews) {
        if (!name.starts_with(view.prefix)) continue;
        const Model model(name.substr(view.prefix.size()));
        if (!model) throw DataError("the sprite '" + name + "' names no model");
        // The lambda captures the model and painter by value, as it runs long after this call.
        return {name, [model, paint = view.paint] { return paint(*model.GetMesh()); }};
    }
    Words words(name);
    const SpriteShape shape = SpriteShape::Read(words);
    words.ExpectEnd();
    return {name, [shape] { return shape.Paint(); }, shape.border};
}

}  // namespace

Sprite::Sprite(const std::string& name) {
    if (name.empty()) return;
    std::shared_ptr<Entry>& known = RunLocal<SpriteLibrary>().entries[name];
    // If ReadEntry throws, the slot stays null and the next use of the name reads it again.
    if (!known) known = std::make_shared<Entry>(ReadEntry(name));
    entry = known;
}

Sprite::Sprite(const std::string& name, Bitmap picture) {
    std::shared_ptr<Entry>& known = RunLocal<SpriteLibrary>().entries[name];
    if (!known) known = std::make_shared<Entry>(Entry{.name = name, .made = PackedBitmap(picture)});
    entry = known;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return entry ? entry->name : none;
}

const SpriteRegion& Sprite::Region() const {
    // The library shares ownership of the square's entry, so the reference outlives the temporary
    // sprite.
    Entry& shown = entry ? *entry : *Sprite("square").entry;
    SpriteAtlas& atlas = RunLocal<SpriteLibrary>().atlas;
    if (shown.made) {
        shown.region = atlas.Add(*shown.made);
        shown.made.reset();
    } else if (shown.paint) {
        shown.region = atlas.Add(shown.paint());
        // Turns a part of the half width into texels: 0.5 on a region 64 wide gives 16.
        shown.region.border = shown.border * shown.region.size.x / 2;
        shown.paint = nullptr;
    }
    return shown.region;
}

void Sprite::Read(const Json& json, ReadContext&) { *this = json.IsNull() ? Sprite() : Sprite(json.AsString()); }

Json Sprite::Write(WriteMode) const { return Name(); }

}  // namespace scrap
