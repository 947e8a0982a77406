#pragma once

#include "platform/core/math.h"
#include "platform/scene/texture.h"

#include <memory>
#include <stdexcept>

namespace Platform {

/// There is no display, or nothing that draws OpenGL ES 3. The message is meant for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An OpenGL ES 3 context and the surface that it draws on. A launch has at most one, and it is current
/// on the main thread for as long as it exists.
class GlContext : public std::enable_shared_from_this<GlContext> {
public:
    virtual ~GlContext() = default;

    /// Makes the default framebuffer ready for a frame of that many pixels.
    virtual void BeginFrame(Vector2Int /*size*/) {}
    virtual void Present() = 0;

    /// The `T` kept in the device copy of a mesh, sprite or texture, made from `args` on first use.
    template <class T, class... Args>
    T& CopyIn(std::unique_ptr<DeviceCopy>& slot, const Args&... args) {
        if (!slot) slot = std::make_unique<Copy<T>>(shared_from_this(), args...);
        return static_cast<Copy<T>&>(*slot).value;
    }

private:
    /// A copy may outlive the render device, so it keeps alive the context that it must be deleted in.
    template <class T>
    struct Copy final : DeviceCopy {
        explicit Copy(std::shared_ptr<GlContext> context, const auto&... args)
            : context(std::move(context)), value(args...) {}

        std::shared_ptr<GlContext> context;
        T value;
    };
};

} // namespace Platform
