#pragma once

#include "framework/common.h"
#include "platform/scene/component.h"
#include "platform/tweening/timeline.h"

namespace Corvane::Stavoro {

/// A loss that an effect calls for a little later, in real time. It stands on the passenger that called
/// for it, so it ends with that passenger's level: when the level is unloaded the passenger goes back to
/// its pool, and a loss still pending is dropped rather than reaching whatever level is played next.
class PendingLoss final : public Component {
public:
    static void Schedule(Transform& passenger, float seconds);

    void WhenDisabled() override;

private:
    Tweening::Handle delay;
};

} // namespace Corvane::Stavoro
