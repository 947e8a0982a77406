#pragma once

#include "framework/rewards/reward.h"
#include "gameplay/powerups/pu_type.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Corvane::Stavoro {

/// Gives power-ups on an offer, with a "+N" that rises from each entry that has a floating text.
class PUReward final : public Reward {
public:
    static constexpr float FLOAT_DISTANCE = 100;
    static constexpr float FLOAT_DURATION = 1;

    struct PUData {
        PUType powerUpType = PUType::Undo;
        int amount = 0;
        Ref<Image> iconImage; ///< Optional, as are both texts.
        Ref<Text> amountText;
        Ref<Text> purchaseFloatingText;
        std::string textFormating = "x{0}";
        Vector2 floatingTextPosition; ///< Recorded by `Init`.
    };

    std::vector<PUData> powerUpsData;

    void Init() override;
    void ApplyReward() override;
};

} // namespace Corvane::Stavoro
