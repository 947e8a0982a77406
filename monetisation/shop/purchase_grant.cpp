#include "monetisation/shop/purchase_grant.h"

#include "framework/currency/currencies_controller.h"
#include "framework/save/save_controller.h"
#include "gameplay/powerups/pu_controller.h"
#include "gameplay/powerups/pu_save.h"
#include "gameplay/powerups/pu_settings.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/iap/iap_manager.h"
#include "monetisation/shop/pack_set_up.h"
#include "platform/core/log.h"
#include "screens/lives/lives_manager.h"

namespace Pellio {
namespace {

constexpr size_t POWER_KINDS = 3;
constexpr float SECONDS_PER_MINUTE = 60;

void AddPowerUps(PUType type, int amount) {
    if (PUController::GetPowerUpBehavior(type)) return PUController::AddPowerUp(type, amount);
    // Before the level scene has bound the power-ups, the record takes the grant; an unbound record first
    // gets the amount a new player starts with.
    PUSave& save = *SaveController::GetSaveObject<PUSave>(PUSave::SaveName(type));
    if (save.Amount == PUSave::UNSET_AMOUNT) {
        save.Amount = 0;
        for (const PUSettings& settings : PUDatabase::Load().powerUps)
            if (settings.type == type) save.Amount = settings.defaultAmount;
    }
    save.Amount += amount;
    SaveController::MarkAsSaveIsRequired();
}

/// Today's bundle is granted as it was sold: the stored record's numbers, whatever the day is now.
void GrantTodaysBundle() {
    TodaysBundleHandler handler(ShopDatabase::Shipped());
    const auto sold = handler.GetStoredBundle();
    if (!sold) return Log::Error("[IAP Manager]: Today's bundle was bought, but no bundle is recorded");
    CurrenciesController::Add(CurrencyType::Coins, sold->coinsCount);
    for (const PowerEnum power : {PowerEnum::Undo, PowerEnum::Shuffle, PowerEnum::Hint})
        AddPowerUps(static_cast<PUType>(ToPUTypeValue(power)), sold->indiPowerCount);
    handler.PurchaseBundle();
}

} // namespace

void GrantPurchase(ProductKeyType key) {
    if (key == ProductKeyType::NoAds) return AdsManager::DisableForcedAd();
    if (key == ProductKeyType::TodaysPack) return GrantTodaysBundle();

    const auto setUp = SetUpPack(key, ShopDatabase::Shipped());
    if (!setUp) return Log::Error("[IAP Manager]: {} has no pack to grant", EnumName(key));
    if (setUp->HasCoins()) {
        std::vector<CoinsRewardData> coins(1);
        setUp->SetCoinRewards(coins);
        for (const CoinsRewardData& entry : coins)
            CurrenciesController::Add(entry.currencyType, entry.Amount);
    }
    if (setUp->HasBoosters()) {
        std::vector<BoosterRewardData> powers(POWER_KINDS);
        setUp->SetUpBoosterRewards(powers);
        for (const BoosterRewardData& entry : powers)
            if (entry.Amount > 0)
                AddPowerUps(static_cast<PUType>(ToPUTypeValue(entry.PowerType)), entry.Amount);
    }
    if (setUp->HasLives())
        LivesManager::StartInfiniteLives(static_cast<float>(setUp->GetLivesReward()) * SECONDS_PER_MINUTE);
}

void InstallPurchaseGrant() {
    IAPManager::SetPurchaseGrant(GrantPurchase);
}

} // namespace Pellio
