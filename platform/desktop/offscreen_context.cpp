/*
 * Draws OpenGL ES 3 into an EGL pbuffer on Mesa's surfaceless platform. The constructor leaves the
 * context current on its thread, where the later calls must run too. A frame goes from
 * `BeginFrame`, which sizes the surface, through the drawing to `Present`, after which
 * `ReadPixels` can copy it out.
 */
#include "platform/desktop/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace Platform {
namespace {

// clang-format off
constexpr EGLint CONFIG_ATTRIBUTES[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint CONTEXT_ATTRIBUTES[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

// Reads the EGL error itself, so it must follow the step it checks with no other EGL call between.
void Require(bool succeeded, std::string_view step) {
    if (!succeeded)
        throw GraphicsError(
            fmt::format("OpenGL ES 3 is not available offscreen: {} failed (0x{:X})", step, eglGetError()));
}

} // namespace

OffscreenContext::OffscreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    Require(eglInitialize(display, nullptr, nullptr), "opening the driver");
    EGLint count = 0;
    Require(eglChooseConfig(display, CONFIG_ATTRIBUTES, &config, 1, &count) && count > 0,
            "choosing a format");
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, CONTEXT_ATTRIBUTES);
    Require(context, "creating a context");
    // A one-pixel surface makes the context current, so that GL calls work before the first real
    // frame.
    BeginFrame({1, 1});
}

OffscreenContext::~OffscreenContext() {
    // The display is the whole process's, and stays open for the next launch.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // EGL puts off destroying what is still current, hence the release above.
    eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
}

void OffscreenContext::BeginFrame(Vector2Int size) {
    if (size == surfaceSize) return;
    const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    EGLSurface resized = eglCreatePbufferSurface(display, config, attributes);
    // The new surface is made current before the old one is destroyed, so the context is never
    // without one. The members change only after success.
    Require(resized && eglMakeCurrent(display, resized, resized, context), "creating a surface");
    if (surface) eglDestroySurface(display, surface);
    surface = resized;
    surfaceSize = size;
}

void OffscreenContext::Present() {
    glFinish();
}

Picture OffscreenContext::ReadPixels() const {
    Picture picture(surfaceSize);
    // Without this the read would come from whichever framebuffer was bound last. Rows arrive
    // bottom first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, surfaceSize.x, surfaceSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

} // namespace Platform
