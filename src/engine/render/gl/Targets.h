#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Resources.h"

namespace scrap {

/// A framebuffer to draw a picture in.
class RenderTarget {
public:
    struct Format {
        Vector2Int size{0};
        int samples = 0;
        bool hasDepth = false;

        bool operator==(const Format&) const = default;
    };

    RenderTarget();
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes it the one drawn to. A change of format loses its picture.
    void Begin(const Format& wanted);
    /// Stretches the picture over all of `target`, which is then the one drawn to.
    void CopyTo(RenderTarget& target, Vector2Int targetSize) const;
    void CopyToWindow() const;
    Bitmap Read() const;

private:
    void Blit(Vector2Int targetSize) const;

    Format format;
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
};

/// The depths that the sun sees.
class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();

    /// Clears it and makes it the one drawn to.
    void Begin(int wantedSize);
    void End() const;
    void Bind(int unit) const { texture.Bind(unit); }

private:
    GpuTexture texture;
    unsigned framebuffer = 0;
    int size = 0;
};

}  // namespace scrap
