#pragma once

/// Shader sources for `Program`. All of them write premultiplied alpha.
namespace scrap::shaders {

/// Meshes. Variants: SHADOWS, SOFT_SHADOWS, WATER, TRANSLUCENT, HOLE.
extern const char* const lit;
/// Meshes in the shadow map.
extern const char* const depth;
/// Draw lists. Variants: TEXT, DISSOLVE.
extern const char* const blended;

}  // namespace scrap::shaders
