#pragma once

#include "platform/render/gl_context.h"
#include "platform/render/gl_objects.h"
#include "platform/render/scene_buffer.h"

#include <optional>

namespace Platform {

/// The GL side of a `Texture`. Colours in it are premultiplied.
struct DeviceTexture {
    explicit DeviceTexture(const Texture& texture);

    /// Brought up to date with the texture's pixels.
    static DeviceTexture& Of(const Texture& texture, GlContext& context);

    GlTexture name;
    unsigned version = 0;

    /// These two serve a render target only.
    GlFramebuffer framebuffer;
    std::optional<SceneBuffer> sceneBuffer;
};

} // namespace Platform
