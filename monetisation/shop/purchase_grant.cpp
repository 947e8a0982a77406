#include "monetisation/shop/purchase_grant.h"

#include "framework/currency/currencies_controller.h"
#include "framework/save/save_controller.h"
#include "gameplay/powerups/pu_controller.h"
#include "gameplay/powerups/pu_save.h"
#include "gameplay/powerups/pu_settings.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/iap/iap_manager.h"
#include "monetisation/shop/pack_set_up.h"
#include "platform/core/json.h"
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

/// The bundle on offer when the payment is asked for, which the store keeps with the payment.
std::string NoteTodaysBundleSale() {
    const auto offered = TodaysBundleHandler(ShopDatabase::Shipped()).GetStoredBundle();
    return offered ? ToJson(*offered) : std::string();
}

/// None for a payment that noted nothing, or a note that is not a bundle of a named day.
std::optional<TodaysBundleInfo> ReadTodaysBundleSale(const std::string& saleNote) {
    if (saleNote.empty()) return std::nullopt;
    try {
        auto sold = FromJson<TodaysBundleInfo>(saleNote, "[IAP Manager]: The note of a sold bundle");
        if (DateTime::Parse(sold.date)) return sold;
    } catch (const std::exception& error) {
        Log::Warning("[IAP Manager]: The note of a sold bundle cannot be read. {}", error.what());
        return std::nullopt;
    }
    Log::Warning("[IAP Manager]: The note of a sold bundle names no day");
    return std::nullopt;
}

/// Today's bundle is granted as it was sold, whatever the day is when the store answers: the contents
/// noted with the payment, or for a payment that noted none the stored record's. Only the record of the
/// day it was sold on becomes bought, so that a late answer leaves a later day's offer on sale.
void GrantTodaysBundle(const std::string& saleNote) {
    TodaysBundleHandler handler(ShopDatabase::Shipped());
    auto sold = ReadTodaysBundleSale(saleNote);
    if (!sold) sold = handler.GetStoredBundle();
    if (!sold) return Log::Error("[IAP Manager]: Today's bundle was bought, but no bundle is recorded");
    CurrenciesController::Add(CurrencyType::Coins, sold->coinsCount);
    for (const PowerEnum power : {PowerEnum::Undo, PowerEnum::Shuffle, PowerEnum::Hint})
        AddPowerUps(static_cast<PUType>(ToPUTypeValue(power)), sold->indiPowerCount);
    handler.PurchaseBundle(*sold);
}

} // namespace

void GrantPurchase(ProductKeyType key, const std::string& saleNote) {
    if (key == ProductKeyType::NoAds) return AdsManager::DisableForcedAd();
    if (key == ProductKeyType::TodaysPack) return GrantTodaysBundle(saleNote);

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
    IAPManager::SetSaleNote([](ProductKeyType key) {
        return key == ProductKeyType::TodaysPack ? NoteTodaysBundleSale() : std::string();
    });
}

} // namespace Pellio
