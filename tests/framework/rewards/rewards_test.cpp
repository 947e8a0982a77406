/*
 * Buys reward offers with coins and checks the order of payment and rewards, what a purchase
 * leaves behind after a relaunch, and a reward delivered by a coin cloud. An offer joins a price
 * button, a holder and a CurrencyReward on one object. Coins start at 50, so one purchase at 30 is
 * affordable.
 */
#include "framework/effects/floating_cloud.h"
#include "framework/rewards/currency_reward.h"
#include "framework/rewards/currency_rewards_holder.h"
#include "tests/framework/currency/wallet_stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// Costs 30 coins and gives 1500 and 5.
CurrencyRewardsHolder& AddOffer(bool isOneTime) {
    const Prefab prefab = UIPrefab("Offer", [isOneTime](RectTransform& root) {
        auto& holder = root.Object().AddComponent<CurrencyRewardsHolder>();
        holder.rewardID = "pouch";
        holder.price.price = 30;
        holder.disableAfterPurchase = isOneTime;
        holder.currencyButton = WalletStage::AddCurrencyButton(root);
        root.Object().AddComponent<CurrencyReward>().currencies = {
            {.amount = 1500, .amountText = WalletStage::AddPart<Text>(root), .formatTheNumber = true},
            {.amount = 5}};
    });
    return *prefab.Instantiate().GetComponent<CurrencyRewardsHolder>();
}

TEST(Rewards, AnOfferTakesItsPriceThenGivesEachEntryInOrder) {
    WalletStage stage;
    CurrencyRewardsHolder& offer = AddOffer(false);
    EXPECT_EQ(offer.GetComponent<CurrencyReward>()->currencies[0].amountText->GetText(), "x1.5K");

    std::vector<int> heard;
    CurrenciesController::SubscribeGlobalCallback(&offer, [&](Currency&, int by) { heard.push_back(by); });
    offer.RewardReceived().Add([&] { heard.push_back(CurrenciesController::Get(COINS)); });
    offer.currencyButton->button->OnPointerClick({});
    // The price goes first, then the entries in order, and RewardReceived comes last: 50 - 30 +
    // 1500 + 5 = 1525.
    EXPECT_EQ(heard, (std::vector{-30, 1500, 5, 1525}));
}

TEST(Rewards, OnlyAOneTimeOfferIsGoneForGoodOnceBought) {
    for (const bool isOneTime : {true, false}) {
        WalletStage stage;
        CurrencyRewardsHolder& offer = AddOffer(isOneTime);
        offer.currencyButton->button->OnPointerClick({});
        EXPECT_EQ(offer.Object().ActiveSelf(), !isOneTime);
        stage.RelaunchAfter();
        // A new offer with the same rewardID is made after the relaunch, so it can only know of
        // the purchase from the save.
        EXPECT_EQ(AddOffer(isOneTime).Object().ActiveSelf(), !isOneTime);
    }
}

TEST(Rewards, ACloudPaysOnceWhenItLandsEvenIfTheOfferIsGone) {
    WalletStage stage;
    RectTransform& canvas = RectTransform::Create("Canvas");
    canvas.Object().AddComponent<Canvas>();
    FloatingCloud().Init();
    auto& reward = WalletStage::AddPart<CurrencyReward>(canvas);
    reward.currencies = {{.amount = 100}};
    reward.spawnCurrencyCloud = true;
    // Both points hang under the canvas beside the reward, so they outlive it when it is
    // destroyed.
    reward.currencyCloudSpawnPoint = RectTransform::Create("From", &canvas);
    reward.currencyCloudTargetPoint = RectTransform::Create("To", &canvas);

    reward.ApplyReward();
    Destroy(reward.Object());
    stage.Frame();
    // Nothing is paid at the start, even though the reward object is already gone; the 100 coins
    // arrive once, with the cloud.
    EXPECT_EQ(CurrenciesController::Get(COINS), 50);
    stage.Wait(5s);
    EXPECT_EQ(CurrenciesController::Get(COINS), 150);
}

} // namespace
} // namespace Testing
