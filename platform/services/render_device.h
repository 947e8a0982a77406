#pragma once

#include "platform/scene/draw_list.h"

namespace Platform {

/// Draws the frame. A launch that is given none draws nothing and plays the same.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Draws what each running camera sees, then the overlay canvases.
    virtual void Draw(const DrawList& canvases) = 0;
};

} // namespace Platform
