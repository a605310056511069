#pragma once

#include "engine/core/Math.h"

/// The surface that the game is drawn on. Without a window it is a 540 by 960 phone at 60 Hz.
namespace scrap::Screen {

/// In pixels, never below 1.
Vector2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return float(Width()) / float(Height()); }
int RefreshRate();

/// For whoever owns the window. Both hold until the run ends.
void SetSize(Vector2Int pixels);
void SetRefreshRate(int hertz);

}  // namespace scrap::Screen
