/*
 * Builds the colour and depth storage that a camera draws into and hands the result on as a
 * one-sample texture. When multisampled, drawing goes to renderbuffers and reaches the `color`
 * texture only through `Resolve`; otherwise it lands there directly.
 */
#include "platform/render/scene_buffer.h"

namespace Platform {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr GLsizei SAMPLES = 4;

// Works on the framebuffer bound at the time, so bind that first. Zero samples gives ordinary
// storage.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Vector2Int size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

SceneBuffer::SceneBuffer(Vector2Int size, bool isMultisampled)
    : size(size), isMultisampled(isMultisampled), color(CreateTexture(size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);

    // Without multisampling this is `plain` again, so depth joins the texture there. With it,
    // colour and depth need equal sample counts for a complete framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    if (isMultisampled) Attach(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8, size, SAMPLES);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, isMultisampled ? SAMPLES : 0);
}

GLuint SceneBuffer::Resolve() const {
    if (isMultisampled) Blit(multisampled, plain);
    return color;
}

void SceneBuffer::CopyTo(GLuint framebuffer) const {
    // Samples resolve only into their own format, which a window need not have.
    Resolve();
    Blit(plain, framebuffer);
}

void SceneBuffer::Blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Platform
