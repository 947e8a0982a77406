/*
 * Gathers the rewards on its own object, then applies them or asks whether one is pointless; both
 * read the gathered list, so `InitializeComponents` must come first.
 */
#include "framework/rewards/rewards_holder.h"

namespace Corvane {

void RewardsHolder::InitializeComponents() {
    const std::vector<Reward*> found = Object().GetComponents<Reward>();
    rewards.assign(found.begin(), found.end());
    for (Reward* reward : found) reward->Init();
}

void RewardsHolder::ApplyRewards() {
    for (const Ref<Reward>& reward : rewards) reward->ApplyReward();
    rewardReceived.Raise();
}

// False when there are no rewards.
bool RewardsHolder::IsAnyRewardPointless() const {
    return std::ranges::any_of(rewards,
                               [](const Ref<Reward>& reward) { return reward->CheckDisableState(); });
}

} // namespace Corvane
