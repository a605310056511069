#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace scrap {

class SpriteRenderer;
struct LocationLayout;
struct TileLayout;

// Both give `image` a picture in which a tile is one unit wide, with the pivot at the tile's centre.

/// The tile's own scenery, and its backdrop on those cells of the world that `isFree` allows.
void PaintTilePicture(SpriteRenderer& image, const LocationLayout& layout, const TileLayout& tile,
                      const std::function<bool(Vector2Int)>& isFree);
/// One model on each of some cells, which are counted from the tile.
void PaintCellsPicture(SpriteRenderer& image, const std::string& model, const std::vector<Vector2Int>& cells);

}  // namespace scrap
