/*
 * Provides the offscreen framebuffers: `RenderTarget` for colour pictures and `ShadowMap` for
 * depths. Both allocate storage in `Begin`, and only when the wanted format or size differs from
 * the last, so calling it each frame is cheap. Drawing goes to whichever began last. A
 * `RenderTarget` can then be copied or read, while a `ShadowMap` needs `End` before other drawing
 * and is afterwards bound as a texture.
 */
#include "engine/render/gl/Targets.h"

#include <GLES3/gl3.h>

namespace scrap {

namespace {

// Attaches to the framebuffer that is bound at the time, so `Begin` binds its own first. Sample
// counts above the card's limit are lowered; 0 means no multisampling.
void Allocate(GLuint buffer, GLenum attachment, GLenum storage, const RenderTarget::Format& format) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(format.samples, mostSamples), storage, format.size.x,
                                     format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

void RenderTarget::Begin(const Format& wanted) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is global state that another target may have changed, so it is set even when
    // the format is the same.
    glViewport(0, 0, wanted.size.x, wanted.size.y);
    if (format == wanted) return;
    format = wanted;
    Allocate(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, format);
    if (format.hasDepth) {
        Allocate(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
    } else {
        // A depth buffer left over from an earlier format could differ in its sample count, which
        // would make the framebuffer incomplete.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
}

void RenderTarget::CopyTo(RenderTarget& target, Vector2Int targetSize) const {
    // The target's format becomes this size without samples or depth. `Begin` binds it for reading
    // and drawing, and `Blit` then takes over the reading side only.
    target.Begin({targetSize});
    Blit(targetSize);
}

void RenderTarget::CopyToWindow() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Blit(format.size);
}

// OpenGL ES cannot read pixels from a multisampled framebuffer, so such a picture has to go
// through `CopyTo` first.
Bitmap RenderTarget::Read() const {
    Bitmap picture(format.size.x, format.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, format.size.x, format.size.y, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
    // The rows come from the bottom up.
    for (int top = 0, bottom = format.size.y - 1; top < bottom; ++top, --bottom) {
        // With five rows, 0 and 4 change places, then 1 and 3; row 2 stays.
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + format.size.x, &picture.At(0, bottom));
    }
    return picture;
}

// Draws into the framebuffer bound for drawing, which the caller must have set. A multisampled
// picture can be resolved only at its own size, not stretched.
void RenderTarget::Blit(Vector2Int targetSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, format.size.x, format.size.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                      targetSize == format.size ? GL_NEAREST : GL_LINEAR);
}

ShadowMap::ShadowMap() { glGenFramebuffers(1, &framebuffer); }

ShadowMap::~ShadowMap() { glDeleteFramebuffers(1, &framebuffer); }

void ShadowMap::Begin(int wantedSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (size != wantedSize) {
        size = wantedSize;
        // This takes over texture unit 0, but only when the size changes.
        texture.Bind(0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        // The default filter expects mipmaps, which this texture does not have.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A `sampler2DShadow` gives defined results only with comparison turned on. It then
        // returns how far a point is lit, not a depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
    }
    glViewport(0, 0, size, size);
    // Clearing obeys the scissor, so it has to come before the scissor is set, and `End` must have
    // lifted the previous one. Otherwise the border would keep old content.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay clear, so that all beyond the map lies in the sun.
    glEnable(GL_SCISSOR_TEST);
    // For a size of 1024, texels 1 to 1022 can be drawn.
    glScissor(1, 1, size - 2, size - 2);
}

// The framebuffer and viewport stay as they are; the next `Begin` replaces them.
void ShadowMap::End() const { glDisable(GL_SCISSOR_TEST); }

}  // namespace scrap
