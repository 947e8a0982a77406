#pragma once

#include "platform/render/gl_objects.h"

namespace Platform {

/// Colour and depth for a camera to draw solid objects in, before their edges are smoothed.
class SceneBuffer {
public:
    SceneBuffer(Vector2Int size, bool isMultisampled);

    Vector2Int Size() const { return size; }
    GLuint Framebuffer() const { return isMultisampled ? multisampled : plain; }

    /// The texture with what was drawn, at one sample a pixel. It changes the framebuffer bindings.
    GLuint Resolve() const;

    /// Resolves it and copies it to a framebuffer of the same size.
    void CopyTo(GLuint framebuffer) const;

private:
    void Blit(GLuint from, GLuint to) const;

    Vector2Int size;
    bool isMultisampled;
    GlTexture color;
    GlRenderbuffer colorSamples;
    GlRenderbuffer depth;
    GlFramebuffer plain;
    GlFramebuffer multisampled;
};

} // namespace Platform
