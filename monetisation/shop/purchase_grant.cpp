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

namespace Pellio {
namespace {

constexpr size_t POWER_KINDS = 3;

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

} // namespace

void GrantPurchase(ProductKeyType key) {
    if (key == ProductKeyType::NoAds) return AdsManager::DisableForcedAd();

    std::shared_ptr<TodaysBundleHandler> todays;
    const auto setUp = SetUpPack(key, ShopDatabase::Shipped(), &todays);
    if (!setUp) {
        // Paid for, so never lost: a bundle bought just before midnight is granted as it was sold.
        Log::Error("[IAP Manager]: {} has no pack to grant", EnumName(key));
        return;
    }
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
    if (todays) todays->PurchaseBundle();
}

void InstallPurchaseGrant() {
    IAPManager::SetPurchaseGrant(GrantPurchase);
}

} // namespace Pellio
