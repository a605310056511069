#pragma once

#include "engine/render/Bitmap.h"

namespace scrap {

struct Mesh;

// These draw on the processor, so that pictures need no graphics context and are the same everywhere.

/// A square picture from the mesh's icon angles: lit, framed and outlined.
Bitmap PaintIcon(const Mesh& mesh);
/// The same, about three times as large.
Bitmap PaintPicture(const Mesh& mesh);
/// Unlit, from +Z but with +X to the right, cropped to the mesh.
Bitmap PaintFront(const Mesh& mesh);
/// Unlit, from above with +Z up, cropped to the mesh.
Bitmap PaintTop(const Mesh& mesh);

/// A picture with the rectangle of the ground that it covers, as x and z.
struct PlanPicture {
    Bitmap bitmap;
    Vector2 corner;
    Vector2 size;
};

/// Lit, from above with +Z up. The ground keeps its shape, and what stands on it leans back and shows its front.
PlanPicture PaintPlan(const Mesh& mesh, float pixelsPerMetre);

}  // namespace scrap
