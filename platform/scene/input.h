#pragma once

#include "platform/core/math.h"
#include "platform/services/window.h"

#include <span>

namespace Platform {

/// This frame's input: one pointer (the mouse, or the first finger) in screen pixels, and typing.
/// A press and its release never fall in the same frame, however quickly they came.
class Input {
public:
    static Vector2 PointerPosition();
    static bool IsPointerDown();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    /// Notches of the wheel, positive away from the player.
    static Vector2 WheelDelta();

    /// The `Text` and `Key` events of this frame, in order.
    static std::span<const WindowEvent> Typing();

private:
    friend class Application;

    static void Queue(WindowEvent event);
    static void BeginFrame();
};

} // namespace Platform
