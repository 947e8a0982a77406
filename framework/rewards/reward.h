#pragma once

#include "framework/common.h"
#include "platform/scene/game_object.h"

namespace Corvane {

/// One thing that an offer gives. It sits on the offer's object, beside a `RewardsHolder`.
class Reward : public Component {
public:
    /// Prepares how it shows on the offer.
    virtual void Init() {}
    virtual void ApplyReward() = 0;

    /// Whether it makes the offer pointless, so that the offer should be hidden.
    virtual bool CheckDisableState() { return false; }
};

} // namespace Corvane
