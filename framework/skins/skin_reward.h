#pragma once

#include "framework/rewards/reward.h"

namespace Corvane {

class ISkinData;

/// Unlocks a skin and selects it.
class SkinReward final : public Reward {
public:
    std::string skinID;

    /// Hides the offer once the player owns the skin, however it was come by.
    bool disableIfSkinIsUnlocked = false;

    void ApplyReward() override;
    bool CheckDisableState() override;

    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    void OnSkinUnlocked(ISkinData* skin);
};

} // namespace Corvane
