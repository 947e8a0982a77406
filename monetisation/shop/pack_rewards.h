#pragma once

// The rewards of a shop pack. They are filled from the pack's set-up and show what it holds. A bought
// pack is credited by the purchase grant; its rewards then only play their feedback (`ShowGranted`), so
// the many pages that listen to one purchase never credit it twice.

#include "framework/rewards/rewards_holder.h"
#include "monetisation/shop/pack_set_up.h"

namespace Pellio {

class PellixShopReward : public Reward {
public:
    using Reward::Init;
    virtual void Init(IPackSetUp& packSetUp) { (void)packSetUp; }

    /// The feedback of a grant made elsewhere.
    virtual void ShowGranted() {}
};

class BoosterReward final : public PellixShopReward {
public:
    static constexpr float FLOAT_DISTANCE = 100;
    static constexpr float FLOAT_DURATION = 1;

    std::vector<BoosterRewardData> rewardDatas;

    void Init(IPackSetUp& packSetUp) override;
    void ApplyReward() override;
    void ShowGranted() override;
};

class CoinsReward final : public PellixShopReward {
public:
    std::vector<CoinsRewardData> coinsRewards;
    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Coins;
    int cloudElementsAmount = 10;
    Ref<RectTransform> currencyCloudSpawnPoint;
    Ref<RectTransform> currencyCloudTargetPoint;

    void Init(IPackSetUp& packSetUp) override;
    /// Credits the coins, when the cloud arrives if there is one.
    void ApplyReward() override;
    /// Flies the cloud alone: the coins are already credited.
    void ShowGranted() override;

private:
    void SpawnCloud(SimpleCallback onArrived);
};

/// Infinite lives for a number of minutes, read from the pack.
class PellioLivesReward final : public PellixShopReward {
public:
    Ref<Text> amountText;
    std::string textFormating = "{0} min";
    int minutes = 0;

    void Init(IPackSetUp& packSetUp) override;
    void ApplyReward() override;
};

/// Turns forced ads off; with `disableOfferIfNoAdsPurchased` it hides its offer once they are off.
class NoAdsReward final : public PellixShopReward {
public:
    bool disableOfferIfNoAdsPurchased = true;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void ApplyReward() override;
    bool CheckDisableState() override;
};

/// A holder whose rewards are filled from a pack set-up.
class PellixRewardsHolder : public RewardsHolder {
protected:
    void InitializeComponents(IPackSetUp& packSetUp);
    void ShowGrantedRewards();
};

} // namespace Pellio
