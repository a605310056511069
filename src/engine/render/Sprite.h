#pragma once

#include <memory>
#include <string>

#include "engine/serial/Codec.h"

namespace scrap {

class Bitmap;
class Texture;

/// Where a sprite's picture lies.
struct SpriteRegion {
    const Texture* texture = nullptr;
    /// Texture coordinates of its top left and bottom right corners.
    Vector2 uvMin{0};
    Vector2 uvMax{1};
    /// In texels.
    Vector2 size{1};
    /// The texels on each side that nine-slicing keeps unstretched: a rounded shape's corner radius.
    float border = 0;

    /// The texture coordinates of a point of the sprite, from (0, 0) at its BOTTOM left to (1, 1).
    Vector2 UvAt(Vector2 point) const { return glm::mix(uvMin, uvMax, Vector2(point.x, 1 - point.y)); }
};

/// A small picture made from its name (docs/models.md), or none. Cheap to copy; as a field it is written
/// by name. It is painted into a shared atlas when it is first needed, without a graphics context.
class Sprite {
public:
    Sprite() = default;
    /// An empty name gives no sprite; a mistake throws `DataError`.
    explicit Sprite(const std::string& name);
    /// Gives `name` to a picture made at run time, unless a sprite of that name exists.
    Sprite(const std::string& name, Bitmap picture);

    const std::string& Name() const;
    /// For no sprite, a plain white square.
    const SpriteRegion& Region() const;
    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

    struct Entry;

private:
    std::shared_ptr<Entry> entry;
};

}  // namespace scrap
