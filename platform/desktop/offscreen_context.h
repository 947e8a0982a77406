#pragma once

#include "platform/render/gl_context.h"
#include "platform/render/picture.h"

namespace Platform {

/// Draws into memory, with no display and no GPU needed.
class OffscreenContext final : public GlContext {
public:
    /// Throws a `GraphicsError` when nothing here draws OpenGL ES 3.
    OffscreenContext();
    ~OffscreenContext() override;

    void BeginFrame(Vector2Int size) override;

    /// Returns once the rasteriser has finished, so that timing a frame counts all of it.
    void Present() override;

    /// The last frame drawn.
    Picture ReadPixels() const;

private:
    void* display = nullptr;
    void* config = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
    Vector2Int surfaceSize;
};

} // namespace Platform
