#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace scrap {

/// The rectangles that have work waiting at the end of the frame; all others cost nothing.
class LayoutQueue {
public:
    void AddDirty(Rect& rect);
    void AddFollower(Rect& rect);
    void Run();

private:
    std::vector<Ref<Rect>> dirty;
    std::vector<Ref<Rect>> followers;
    Vector2Int screenSize{0};
};

}  // namespace scrap
