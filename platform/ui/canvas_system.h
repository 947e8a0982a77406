#pragma once

#include "platform/scene/draw_list.h"

namespace Platform {

class Graphic;

/// The passes over every shown canvas. None of them allocates while nothing changes.
class CanvasSystem {
public:
    static void FitToScreen();
    static void UpdateLayout();
    static void Fill(DrawList& list);

    /// The frontmost graphic that takes presses at a point of the screen; null when there is none.
    static Graphic* GraphicAt(Vector2 screenPoint);

    /// Whether it is running, under enabled canvases, not faded away and not wholly masked.
    static bool IsShown(const Graphic& graphic);
};

} // namespace Platform
