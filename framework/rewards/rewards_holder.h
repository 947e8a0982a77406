#pragma once

#include "framework/rewards/reward.h"
#include "platform/core/event.h"

#include <vector>

namespace Corvane {

/// Base of the offers. A subclass decides when the offer is earned; it then gives every reward on its object.
class RewardsHolder : public Component {
public:
    /// Raised after the rewards are applied.
    Event<>& RewardReceived() { return rewardReceived; }

protected:
    RewardsHolder() = default;

    /// Collects the rewards, in component order, and prepares each.
    void InitializeComponents();
    void ApplyRewards();
    bool IsAnyRewardPointless() const;

    std::vector<Ref<Reward>> rewards;

private:
    Event<> rewardReceived;
};

} // namespace Corvane
