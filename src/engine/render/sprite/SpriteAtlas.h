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

private:
    /// Finds room on the last page, or opens another.
    Vector2Int Reserve(Vector2Int size);

    std::vector<std::unique_ptr<Texture>> pages;
    Vector2Int cursor{0};
    int shelfHeight = 0;
};

}  // namespace scrap
