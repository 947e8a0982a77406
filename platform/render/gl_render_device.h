#pragma once

#include "platform/render/gl_context.h"
#include "platform/render/render_statistics.h"
#include "platform/services/render_device.h"

#include <memory>

namespace Platform {

/// How the edges of solid objects are smoothed. Sprites and text have soft edges of their own.
enum class AntiAliasing {
    /// The filter on a software rasteriser, where multisampling costs most of a frame; else multisampling.
    Automatic,
    Multisampling,
    EdgeFilter,
};

/// Draws with OpenGL ES 3: the cameras that have a target texture, the main camera, then the overlay.
class GlRenderDevice final : public RenderDevice {
public:
    /// Throws a `GraphicsError` when the context cannot run the shaders.
    explicit GlRenderDevice(std::shared_ptr<GlContext> context,
                            AntiAliasing antiAliasing = AntiAliasing::Automatic);
    ~GlRenderDevice() override;

    void Draw(const DrawList& canvases) override;

    /// Of the last frame.
    const RenderStatistics& Statistics() const { return statistics; }

private:
    class Passes;

    std::shared_ptr<GlContext> context;
    RenderStatistics statistics;
    std::unique_ptr<Passes> passes;
};

} // namespace Platform
