#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace scrap {

/// Packs pictures into a few large textures, so that different sprites share a draw.
class SpriteAtlas {
public:
    SpriteRegion Add(const Bitmap& picture);
    SpriteRegion Add(const PackedBitmap& picture);

private:
    /// Room for a picture of `size` with its padding: the page, and where the picture goes on it.
    std::pair<Bitmap&, Vector2Int> Place(Vector2Int size);
    /// Repeats the edges of the picture placed there into its padding.
    SpriteRegion Pad(Bitmap& page, Vector2Int corner, Vector2Int size) const;
    /// Finds room on the last page, or opens another.
    Vector2Int Reserve(Vector2Int size);

    std::vector<std::unique_ptr<Texture>> pages;
    Vector2Int cursor{0};
    int shelfHeight = 0;
};

}  // namespace scrap
