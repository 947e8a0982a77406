#pragma once

#include "framework/utilities/scene_singleton.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/graphic.h"

namespace Corvane {

/// An invisible area that still takes presses.
class RaycastGraphics final : public Graphic {
protected:
    void BuildQuads(const Rect&, std::vector<Quad>&) override {}
};

/// Knows whether its object is being held.
class UITouchHandler final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool isMouseDown = false;

    void OnPointerDown(const PointerEventData&) override { isMouseDown = true; }
    void OnPointerUp(const PointerEventData&) override { isMouseDown = false; }

    /// A disabled component would never hear the release.
    void WhenDisabled() override { isMouseDown = false; }
};

/// Swallows every press while something plays that must not be interrupted.
class TouchBlocker final : public SceneSingleton<TouchBlocker> {
public:
    /// A graphic that covers the screen, in front of the pages.
    Ref<GameObject> touchBlock;

    void EnableTouchBlock() { touchBlock->SetActive(true); }
    void DisableTouchBlock() { touchBlock->SetActive(false); }

    void WhenStarted() override { DisableTouchBlock(); }
};

} // namespace Corvane
