#include "engine/render/sprite/SpriteAtlas.h"

namespace scrap {

namespace {

constexpr int pageSize = 1024;
/// Keeps neighbours apart in the smaller mipmaps. It repeats the picture's edge.
constexpr int padding = 4;

}  // namespace

SpriteRegion SpriteAtlas::Add(const Bitmap& picture) {
    const Vector2Int size(picture.Width(), picture.Height());
    const Vector2Int corner = Reserve(size + 2 * padding) + padding;
    Bitmap& page = pages.back()->EditRows(corner.y - padding, size.y + 2 * padding);
    for (int y = -padding; y < size.y + padding; ++y) {
        for (int x = -padding; x < size.x + padding; ++x) {
            page.At(corner.x + x, corner.y + y) =
                picture.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
        }
    }
    const Vector2 pageExtent(page.Width(), page.Height());
    return {pages.back().get(), Vector2(corner) / pageExtent, Vector2(corner + size) / pageExtent, size};
}

Vector2Int SpriteAtlas::Reserve(Vector2Int size) {
    if (cursor.x + size.x > pageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (pages.empty() || size.x > pageSize || cursor.y + size.y > pageSize) {
        const Vector2Int extent = glm::max(size, pageSize);
        pages.push_back(std::make_unique<Texture>(Bitmap(extent.x, extent.y), Texture::Sampling::Mipmapped));
        cursor = {0, 0};
        shelfHeight = 0;
    }
    const Vector2Int corner = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return corner;
}

}  // namespace scrap
