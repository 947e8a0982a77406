#pragma once

#include "framework/common.h"
#include "platform/scene/component.h"

namespace Pellio {

/// The pointer as the map reads it: its position, copied once a frame, and the press and release of the
/// click. It should run before whoever reads it in the same frame.
class InputController final : public Component {
public:
    /// Screen pixels from the bottom left.
    static Vector2 MousePosition();

    static bool WasClickPressed();
    static bool WasClickReleased();

    void WhenCreated() override;
    void EachFrame() override;
};

} // namespace Pellio
