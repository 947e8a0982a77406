#include "platform/desktop/snapshot.h"

#include "platform/core/launch.h"
#include "platform/desktop/offscreen_context.h"

namespace Platform {
namespace {

/// Kept for the whole launch, since its meshes and textures hold on to their copies in this context.
struct OffscreenRenderer {
    std::shared_ptr<OffscreenContext> context = std::make_shared<OffscreenContext>();
    std::shared_ptr<GlRenderDevice> device;
};

} // namespace

Snapshot Snapshot::Take(const std::function<void()>& runFrames, AntiAliasing antiAliasing) {
    auto& [context, device] = Launch::State<OffscreenRenderer>();
    if (!device) device = std::make_shared<GlRenderDevice>(context, antiAliasing);
    Services::Provide<RenderDevice>(device);
    runFrames();
    Services::Provide<RenderDevice>(nullptr);
    return {context->ReadPixels(), device->Statistics()};
}

} // namespace Platform
