/*
 * Copies pictures onto shared texture pages in shelves: left to right until a row is full, then
 * below the tallest picture of that row. Both `Add` overloads let `Place` reserve padded room,
 * write the pixels there, and leave it to `Pad` to fill the rim and return the region. `Pad` takes
 * the last page as the region's texture, so nothing may reserve room between the two calls.
 */
#include "engine/render/sprite/SpriteAtlas.h"

#include <algorithm>

namespace scrap {

namespace {

constexpr int pageSize = 1024;
/// Keeps neighbours apart in the smaller mipmaps. It repeats the picture's edge.
constexpr int padding = 4;

}  // namespace

SpriteRegion SpriteAtlas::Add(const Bitmap& picture) {
    const Vector2Int size(picture.Width(), picture.Height());
    auto [page, corner] = Place(size);
    for (int y = 0; y < size.y; ++y) std::copy_n(picture.Row(y), size.x, page.Row(corner.y + y) + corner.x);
    return Pad(page, corner, size);
}

SpriteRegion SpriteAtlas::Add(const PackedBitmap& picture) {
    const Vector2Int size(picture.Width(), picture.Height());
    auto [page, corner] = Place(size);
    picture.UnpackInto(page, corner);
    return Pad(page, corner, size);
}

std::pair<Bitmap&, Vector2Int> SpriteAtlas::Place(Vector2Int size) {
    const Vector2Int corner = Reserve(size + 2 * padding) + padding;
    return {pages.back()->EditRows(corner.y - padding, size.y + 2 * padding), corner};
}

// The sides go first: the row copies below take in the side padding, which fills the corners too.
// The region leaves the padding out, so a 128 pixel square placed first on a page spans 4 / 1024
// to 132 / 1024.
SpriteRegion SpriteAtlas::Pad(Bitmap& page, Vector2Int corner, Vector2Int size) const {
    for (int y = 0; y < size.y; ++y) {
        Pixel* row = page.Row(corner.y + y) + corner.x;
        std::fill(row - padding, row, row[0]);
        std::fill(row + size.x, row + size.x + padding, row[size.x - 1]);
    }
    const int width = size.x + 2 * padding;
    for (int y = 1; y <= padding; ++y) {
        std::copy_n(page.Row(corner.y) + corner.x - padding, width, page.Row(corner.y - y) + corner.x - padding);
        std::copy_n(page.Row(corner.y + size.y - 1) + corner.x - padding, width,
                    page.Row(corner.y + size.y - 1 + y) + corner.x - padding);
    }
    const Vector2 pageExtent(page.Width(), page.Height());
    return {pages.back().get(), Vector2(corner) / pageExtent, Vector2(corner + size) / pageExtent, size};
}

// `size` includes the padding. Squares of 136 fit seven to a shelf; for the eighth, 952 + 136
// exceeds 1024 and it starts the next shelf.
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
