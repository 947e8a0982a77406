#pragma once

// Turns a press on the screen into a tap on what stands on the board under it. A press that a page,
// a popup or any other control of the interface takes is not also a tap on the board.

#include "framework/common.h"
#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace Corvane {
class IPopupWindow;
}

namespace Corvane::Stavoro {

class RaycastController final : public Component {
public:
    /// Input on, the popup flag cleared, and listening to the page controller's popups.
    void Init();

    /// Input on; raised `OnInputActivated`. Called when a level loads and on a revive.
    static void Enable();

    /// Input off, after a win, a loss or a bomb's blast.
    static void Disable();

    static bool IsActive();
    static Event<>& OnInputActivated();
    static Event<>& OnMovementInputActivated();

    void OnPopupOpened(IPopupWindow& popupWindow, bool state);
    void OnPopupClosed(IPopupWindow& popupWindow, bool state);

    /// A page or panel that covers the board is up, or a control of the interface is under the pointer.
    bool IsRaycastBlockedByUI() const;

    void EachFrame() override;
};

} // namespace Corvane::Stavoro
