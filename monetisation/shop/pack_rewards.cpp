/*
 * Fills the rewards of a shop pack from its set-up, then credits them or only plays their
 * feedback. PellixRewardsHolder collects the rewards on its object and calls Init on each, which
 * must come first, since the amounts credited or shown later are stored there. ApplyReward changes
 * the player's holdings, while ShowGranted leaves them alone.
 */
#include "monetisation/shop/pack_rewards.h"

#include "framework/currency/currencies_controller.h"
#include "framework/effects/floating_cloud.h"
#include "framework/tween/ui_tween_cases.h"
#include "gameplay/powerups/pu_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/log.h"
#include "screens/lives/lives_manager.h"

#include <fmt/format.h>

namespace Pellio {
namespace {

constexpr float SECONDS_PER_MINUTE = 60;

void FloatUp(const BoosterRewardData& entry) {
    Text* text = entry.purchaseFloatingText;
    if (!text) return;
    RectTransform& rect = text->GetRectTransform();
    // The stored position is used and not the current one, so a text started again in mid-flight
    // does not climb higher each time. From (20, 50) it rises to (20, 150), then is put back and
    // hidden.
    const Vector2 start = entry.floatingTextPosition;
    text->Object().SetActive(true);
    text->SetText(fmt::format("+{}", entry.Amount));
    rect.SetAnchoredPosition(start);
    // An earlier run has faded the text to 0, so it must be made opaque again before it can be
    // seen.
    text->color.a = 1;
    DOAnchoredPosition(&rect, start + Vector2{0, BoosterReward::FLOAT_DISTANCE},
                       TweenTiming(BoosterReward::FLOAT_DURATION))
        ->SetEasing(Ease::Type::SineIn);
    DOFade(text, 0, TweenTiming(BoosterReward::FLOAT_DURATION))
        ->SetEasing(Ease::Type::QuintIn)
        ->OnComplete(text, [text, start] {
            text->GetRectTransform().SetAnchoredPosition(start);
            text->Object().SetActive(false);
        });
}

} // namespace

void BoosterReward::Init(IPackSetUp& packSetUp) {
    if (rewardDatas.empty()) return Log::Error("BoosterLivesReward: No rewards assigned");
    packSetUp.SetUpBoosterRewards(rewardDatas);
}

void BoosterReward::ApplyReward() {
    for (const BoosterRewardData& entry : rewardDatas) {
        if (entry.ItemsType != SoldItemsType::Power) continue;
        // PowerEnum and PUType are numbered differently, so the value goes through ToPUTypeValue;
        // a direct cast would grant the wrong power-up.
        PUController::AddPowerUp(static_cast<PUType>(ToPUTypeValue(entry.PowerType)), entry.Amount);
        FloatUp(entry);
    }
}

void BoosterReward::ShowGranted() {
    for (const BoosterRewardData& entry : rewardDatas)
        if (entry.ItemsType == SoldItemsType::Power) FloatUp(entry);
}

void CoinsReward::Init(IPackSetUp& packSetUp) {
    if (coinsRewards.empty()) return Log::Error("BoosterLivesReward: No rewards assigned");
    packSetUp.SetCoinRewards(coinsRewards);
}

void CoinsReward::ApplyReward() {
    // Holds its own copy of the rewards, because with a cloud it runs on arrival, when this
    // component may have changed or gone. Without a cloud the coins are credited at once.
    const auto credit = [rewards = coinsRewards] {
        for (const CoinsRewardData& entry : rewards)
            CurrenciesController::Add(entry.currencyType, entry.Amount);
    };
    if (!spawnCurrencyCloud) return credit();
    SpawnCloud(credit);
}

void CoinsReward::ShowGranted() {
    if (spawnCurrencyCloud) SpawnCloud({});
}

void CoinsReward::SpawnCloud(SimpleCallback onArrived) {
    FloatingCloud::SpawnCurrency(EnumName(currencyCloudType), currencyCloudSpawnPoint,
                                 currencyCloudTargetPoint, cloudElementsAmount, {}, std::move(onArrived));
}

void PellioLivesReward::Init(IPackSetUp& packSetUp) {
    // Kept for ApplyReward, which uses 0 minutes if Init has not run. A pack without lives throws
    // here when its set-up does not override GetLivesReward.
    minutes = packSetUp.GetLivesReward();
    // The format is a field set at run time, hence fmt::runtime; with the default text, 30 minutes
    // show as "30 min".
    if (amountText) amountText->SetText(fmt::format(fmt::runtime(textFormating), minutes));
}

void PellioLivesReward::ApplyReward() {
    // The minutes are turned into seconds: 30 becomes 1800.
    LivesManager::StartInfiniteLives(static_cast<float>(minutes) * SECONDS_PER_MINUTE);
}

void NoAdsReward::WhenEnabled() {
    // Registered under this component as the key, so WhenDisabled can remove it; otherwise the
    // callback could reach a component that is gone.
    AdsManager::ForcedAdDisabled().Add(this, [this] {
        if (disableOfferIfNoAdsPurchased) Object().SetActive(false);
    });
}

void NoAdsReward::WhenDisabled() {
    AdsManager::ForcedAdDisabled().Remove(this);
}

void NoAdsReward::ApplyReward() {
    AdsManager::DisableForcedAd();
}

bool NoAdsReward::CheckDisableState() {
    return disableOfferIfNoAdsPurchased && !AdsManager::IsForcedAdEnabled();
}

void PellixRewardsHolder::InitializeComponents(IPackSetUp& packSetUp) {
    // Emptied first, so that setting up again for another pack does not list the same rewards
    // twice.
    rewards.clear();
    for (PellixShopReward* reward : Object().GetComponents<PellixShopReward>()) {
        rewards.push_back(reward);
        reward->Init(packSetUp);
    }
}

void PellixRewardsHolder::ShowGrantedRewards() {
    // The list holds plain Reward references, so the cast picks out the shop rewards and passes
    // over other kinds and empty references.
    for (const Ref<Reward>& reward : rewards)
        if (auto* shopReward = dynamic_cast<PellixShopReward*>(reward.Get())) shopReward->ShowGranted();
}

} // namespace Pellio
