/*
 * Holds the GLSL sources that `Program` compiles, each with a vertex and a fragment stage parted
 * by `VERTEX`. In `lit` the vertex stage hands over a sunlit and a shaded colour, and the fragment
 * stage mixes them by the shadow map, then adds water, hole and haze. SOFT_SHADOWS must be defined
 * together with SHADOWS, which declares the varyings it reads. Haze grows linearly with depth:
 * with a `hazeRange` of (100, 50), a depth of 125 is half hidden. Attribute locations and uniform
 * names are shared with the C++ side and must change on both.
 */
#include "engine/render/gl/Shaders.h"

namespace scrap::shaders {

// Light and colour grading are worked out per vertex, once in the sun and once in shadow. A fragment only
// chooses between the two, which keeps a software rasteriser fast.
const char* const lit = R"(
varying vec4 sunlit;  // a: how far into the haze
#ifdef SHADOWS
varying vec3 shaded;
varying vec3 shadowPoint;
#endif
#ifdef WATER
varying vec4 ripplePoints;
#endif
#ifdef TRANSLUCENT
varying float opacity;
#endif
#ifdef HOLE
varying float viewDepth;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
uniform mat4 transform, viewProjection, sunViewProjection;
uniform mat3 normalMatrix;
uniform vec4 tint, flash;
uniform vec3 eye, viewDirection, toSun, sunColor, skyColor, groundColor, grading;
uniform vec2 hazeRange;
uniform float shadowTexelSize, ripplePhase;

vec3 Finish(vec3 light) {
    light = mix(light, vec3(1.0), glow);
    vec3 c = color.rgb * tint.rgb;
    // Colours deepen where the light fails, as a painter's do, instead of turning grey.
    vec3 hue = c / max(max(c.r, c.g), max(c.b, 0.01));
    c *= mix(vec3(1.0), hue * 1.1, 0.9 * max(1.0 - light.g, 0.0)) * light * grading.x;
    c = mix(vec3(dot(c, vec3(0.3, 0.59, 0.11))), c, grading.z);
    c = (c - 0.5) * grading.y + 0.5;
    return mix(clamp(c, 0.0, 1.0), flash.rgb, flash.a);
}

void main() {
    vec3 world = (transform * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(world, 1.0);
    vec3 n = normalMatrix * normal;
    n *= inversesqrt(max(dot(n, n), 1e-30));

    // A fill light from the viewer keeps the forms in shadow readable.
    float facing = dot(n, toSun);
    float fill = 0.87 + 0.13 * max(-dot(n, viewDirection), 0.0) + 0.07 * facing;
    vec3 ambient = mix(groundColor, skyColor, n.y * 0.5 + 0.5) * fill;
    float sun = clamp(facing, 0.0, 1.0);
    sun *= 1.5 - 0.5 * sun;
    float depth = dot(world - eye, viewDirection);
    sunlit = vec4(Finish(ambient + sunColor * sun), (depth - hazeRange.x) / hazeRange.y);
#ifdef SHADOWS
    shaded = Finish(ambient);
    shadowPoint = (sunViewProjection * vec4(world + n * shadowTexelSize * 0.6, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef WATER
    ripplePoints = world.xzzx * vec4(0.045, 0.07, 0.06, -0.04) + ripplePhase * vec4(5.0, 3.0, -4.0, 5.0);
#endif
#ifdef TRANSLUCENT
    opacity = color.a * tint.a;
#endif
#ifdef HOLE
    viewDepth = depth;
#endif
}

#else
uniform highp sampler2DShadow shadowMap;
uniform sampler2D ripples;
uniform vec3 hazeColor;
uniform vec4 hole;  // centre in pixels, depth, radius
uniform float shadowTexel;
out vec4 result;

void main() {
    vec3 c = sunlit.rgb;
#if defined(SOFT_SHADOWS)
    vec3 apart = vec3(0.5, 0.5, 0.0) * shadowTexel;
    c = mix(shaded, c, 0.5 * (texture(shadowMap, shadowPoint + apart) + texture(shadowMap, shadowPoint - apart)));
#elif defined(SHADOWS)
    c = mix(shaded, c, texture(shadowMap, shadowPoint));
#endif
#ifdef WATER
    vec2 waves = texture(ripples, ripplePoints.xy).rg + texture(ripples, ripplePoints.zw).rg;
    c *= 0.91 + 0.09 * waves.y;
    c += 0.07 * (1.0 - smoothstep(0.02, 0.07, abs(waves.x - 1.0)));
    c = mix(c, vec3(1.0), 0.45 * smoothstep(1.50, 1.54, waves.x));
#endif
#ifdef HOLE
    // The rim breaks up into dots.
    float dots = length(fract(gl_FragCoord.xy / 7.0) - 0.5);
    float reach = distance(gl_FragCoord.xy, hole.xy) / hole.w;
    if (viewDepth < hole.z && reach + dots * 0.3 < 1.1) discard;
#endif
    result = vec4(mix(c, hazeColor, clamp(sunlit.a, 0.0, 1.0)), 1.0);
#ifdef TRANSLUCENT
    result *= opacity;
#endif
}
#endif
)";

// Reads only the position, so it can draw buffers laid out for `lit`; the other attributes go
// unused. The fragment stage is empty because depth is written without it. `lit` looks its shadow
// up from a point moved 0.6 texels along the normal, while the depths here come from the unmoved
// surface. That gap keeps a surface from shading itself.
const char* const depth = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 transform, viewProjection;
void main() { gl_Position = viewProjection * (transform * vec4(position, 1.0)); }
#else
void main() {}
#endif
)";

// Colours are premultiplied in the vertex stage. Plainly drawn, `values.x` scales only alpha: with
// premultiplied blending 1 covers what lies behind and 0 adds light to it. For TEXT, `amounts`
// holds the alpha at which the first and second colours begin. The edge is one pixel wide: with a
// threshold of 0.5 and a slope of 0.1, alphas of 0.45, 0.5 and 0.55 give 0, 0.5 and 1. For
// DISSOLVE the noise stays between 0.03 and 0.97, so an `amounts.y` of 0 covers nothing and 1
// covers all, despite the soft edge of 0.02.
const char* const blended = R"(
varying vec2 point;
varying vec4 first;
#if defined(TEXT) || defined(DISSOLVE)
varying vec4 second;
varying vec2 amounts;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 secondColor;
layout(location = 4) in vec2 values;
uniform mat4 projection;

void main() {
    gl_Position = projection * vec4(position, 1.0);
    point = uv;
    first = vec4(color.rgb, 1.0) * color.a;
#if defined(TEXT)
    second = vec4(secondColor.rgb, 1.0) * secondColor.a * color.a;
    amounts = values;
#elif defined(DISSOLVE)
    second = secondColor;
    amounts = values;
#else
    // Light that is added covers nothing.
    first.a *= values.x;
#endif
}

#else
uniform sampler2D picture;
out vec4 result;

void main() {
    vec4 texel = texture(picture, point);
#if defined(TEXT)
    float slope = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.004);
    vec2 inside = clamp((texel.a - amounts) / slope + 0.5, 0.0, 1.0);
    result = mix(second * inside.y, first, inside.x);
#elif defined(DISSOLVE)
    vec2 p = point * 90.0;
    p += 1.3 * sin(p.yx * 0.83 + 1.0);
    float noise = 0.5 + 0.2 * (sin(p.x) + sin(p.y)) + 0.07 * sin(p.x * 2.3 + p.y * 1.7);
    float covered = smoothstep(-0.02, 0.02, amounts.y - noise);
    result = texel * first * vec4(mix(vec3(1.0), second.rgb, covered * second.a), 1.0);
    result *= mix(1.0, amounts.x, covered);
#else
    result = texel * first;
#endif
}
#endif
)";

}  // namespace scrap::shaders
