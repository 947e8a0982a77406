#pragma once

// A pack set-up turns the shop's entry for a product into the numbers its pack needs: coins, the count of
// each power-up, infinite-life minutes, the discount and a count of buyers. A member that a kind of pack
// does not have throws `std::logic_error`; a pack's layout only shows what its set-up supports.

#include "framework/currency/currency_type.h"
#include "monetisation/shop/todays_bundle.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

#include <memory>

namespace Pellio {

/// One power-up of a pack, and where the pack shows it (each part may be missing).
struct BoosterRewardData {
    Ref<Image> iconImage;
    Ref<Text> amountText;
    Ref<Text> purchaseFloatingText;
    Vector2 floatingTextPosition;
    int Amount = 0;
    SoldItemsType ItemsType = SoldItemsType::Power;
    PowerEnum PowerType = PowerEnum::Undo;
    std::string TextFormating;

    void Init();
    void InitPower();
};

/// One amount of coins of a pack, and where the pack shows it.
struct CoinsRewardData {
    Ref<Image> currencyImage;
    Ref<Text> amountText;
    bool formatTheNumber = false;
    CurrencyType currencyType = CurrencyType::Coins;
    int Amount = 0;
    std::string TextFormating = "{0}";
};

class IPackSetUp {
public:
    virtual ~IPackSetUp() = default;

    virtual void SetUpBoosterRewards(std::vector<BoosterRewardData>& rewardDatas) = 0;
    virtual void SetCoinRewards(std::vector<CoinsRewardData>& coinsRewards) = 0;
    virtual int GetLivesReward() = 0;
    virtual int GetDiscountPercent() = 0;
    virtual int GetUsersCount() = 0;

    /// What each member supports, so that a caller need not provoke the error.
    virtual bool HasBoosters() const { return false; }
    virtual bool HasCoins() const { return false; }
    virtual bool HasLives() const { return false; }
};

/// Fills the entries of a pack from its numbers.
class PackSetupUtils {
public:
    PackSetupUtils(const ShopDatabase& shopDatabase, int coinsCount, int indiePowerCount)
        : shopDatabase(shopDatabase), coinsCount(coinsCount), indiePowerCount(indiePowerCount) {}

    /// Entry i is power-up i: undo, shuffle, hint.
    void SetUpBoosterRewards(std::vector<BoosterRewardData>& rewardDatas) const;
    void SetCoinRewards(std::vector<CoinsRewardData>& coinsRewards) const;

private:
    const ShopDatabase& shopDatabase;
    int coinsCount;
    int indiePowerCount;
};

/// The set-up of a product, or none (with a log line) when the shop has no entry for it. Today's pack
/// has none on a day without a bundle; `todaysHandler` then holds the handler that said so.
std::unique_ptr<IPackSetUp> SetUpPack(ProductKeyType key, const ShopDatabase& shopDatabase,
                                      std::shared_ptr<TodaysBundleHandler>* todaysHandler = nullptr);

/// The game's power-up that a pack's power-up stands for.
int ToPUTypeValue(PowerEnum power);

} // namespace Pellio
