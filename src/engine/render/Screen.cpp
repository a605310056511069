/*
 * Keeps one display record per run, which the setters below write.
 */
#include "engine/render/Screen.h"

#include "engine/core/RunLocal.h"

namespace scrap::Screen {

namespace {

struct Display {
    Vector2Int size{540, 960};
    int refreshRate = 60;
};

}  // namespace

Vector2Int Size() { return RunLocal<Display>().size; }

int RefreshRate() { return RunLocal<Display>().refreshRate; }

// (0, 720) becomes (1, 720), so Aspect never divides by 0.
void SetSize(Vector2Int pixels) { RunLocal<Display>().size = glm::max(pixels, 1); }

// Leaves the old rate when given 0 or less.
void SetRefreshRate(int hertz) {
    if (hertz > 0) RunLocal<Display>().refreshRate = hertz;
}

}  // namespace scrap::Screen
