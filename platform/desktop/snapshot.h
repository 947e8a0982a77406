#pragma once

#include "platform/render/gl_render_device.h"
#include "platform/render/picture.h"

#include <functional>

namespace Platform {

/// A frame as the real renderer draws it, offscreen and at the size of the launch's window:
/// `Snapshot::Take([&] { stage.Frame(); }).picture.SavePng("menu.png")`.
struct Snapshot {
    Picture picture;
    RenderStatistics statistics;

    /// Draws the frames that `runFrames` runs, and no others, and keeps the last. For a launch that has no
    /// render device of its own; the first snapshot of a launch settles its anti-aliasing.
    static Snapshot Take(const std::function<void()>& runFrames,
                         AntiAliasing antiAliasing = AntiAliasing::Automatic);
};

} // namespace Platform
