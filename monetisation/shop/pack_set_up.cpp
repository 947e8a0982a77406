/*
 * Turns a shop item into a pack set-up that fills reward entries with amounts, icons and texts.
 * SetUpPack picks the concrete class by product key, and each class passes its coin and power-up
 * counts to the shared PackSetupUtils, which does the filling. A pack overrides only what it
 * contains; asking it for anything else throws. The amounts written into the entries are the ones
 * the rewards later credit, so they matter beyond the display.
 */
#include "monetisation/shop/pack_set_up.h"

#include "framework/currency/currencies_helper.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

#include <fmt/args.h>
#include <stdexcept>

namespace Pellio {
namespace {

constexpr int USERS_MIN = 1000;
constexpr int USERS_END = 2000;

// Being noreturn, it can stand as the whole body of a method that returns int.
[[noreturn]] void NotSupported(std::string_view member) {
    throw std::logic_error(fmt::format("This pack has no {}", member));
}

// Formats with a pattern known only at run time: "x{0}" and "5" give "x5". The value is passed as
// text, so a number specifier such as {0:d} would throw.
std::string Apply(const std::string& format, const std::string& value) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    arguments.push_back(value);
    return fmt::vformat(format, arguments);
}

// Refuses every reward by default. A concrete pack overrides the methods for what it holds and
// answers true from the matching Has method, and the two must be kept in step. Discount and buyers
// count have no such query here, so a caller must know which packs offer them.
class PackBase : public IPackSetUp {
public:
    PackBase(const ShopDatabase& database, int coins, int powers) : utils(database, coins, powers) {}

    void SetUpBoosterRewards(std::vector<BoosterRewardData>&) override { NotSupported("power-ups"); }
    void SetCoinRewards(std::vector<CoinsRewardData>&) override { NotSupported("coins"); }
    int GetLivesReward() override { NotSupported("lives"); }
    int GetDiscountPercent() override { NotSupported("discount"); }
    int GetUsersCount() override { NotSupported("buyers count"); }

protected:
    PackSetupUtils utils;
};

class GoldPackSetUp final : public PackBase {
public:
    // Gold packs take their coins from coinsAmount, while the starter pack reads coinsCount;
    // filling in the wrong field of an item changes nothing in its pack.
    GoldPackSetUp(const ShopDatabase& database, const ShopItemInfoSO& item)
        : PackBase(database, item.coinsAmount, 0) {}
    void SetCoinRewards(std::vector<CoinsRewardData>& coins) override { utils.SetCoinRewards(coins); }
    bool HasCoins() const override { return true; }
};

class PowerPackSetUp final : public PackBase {
public:
    // The amount per power-up comes from count here, not from indiPowerCount as in the bundles.
    PowerPackSetUp(const ShopDatabase& database, const ShopItemInfoSO& item)
        : PackBase(database, 0, item.count) {}
    void SetUpBoosterRewards(std::vector<BoosterRewardData>& powers) override {
        utils.SetUpBoosterRewards(powers);
    }
    bool HasBoosters() const override { return true; }
};

class StarterPackSetUp final : public PackBase {
public:
    StarterPackSetUp(const ShopDatabase& database, const ShopItemInfoSO& item)
        : PackBase(database, item.coinsCount, item.indiPowerCount), discount(item.discountPercent) {}
    void SetUpBoosterRewards(std::vector<BoosterRewardData>& powers) override {
        utils.SetUpBoosterRewards(powers);
    }
    void SetCoinRewards(std::vector<CoinsRewardData>& coins) override { utils.SetCoinRewards(coins); }
    int GetDiscountPercent() override { return discount; }
    // Drawn afresh on every call, so two readers of the same pack can see different numbers; read
    // it once to show it in several places.
    int GetUsersCount() override { return Random().Range(USERS_MIN, USERS_END); }
    bool HasBoosters() const override { return true; }
    bool HasCoins() const override { return true; }

private:
    int discount;
};

// Holds power-ups and infinite lives but no coins, so SetCoinRewards and GetUsersCount still
// throw.
class MasterPackSetUp final : public PackBase {
public:
    MasterPackSetUp(const ShopDatabase& database, const ShopItemInfoSO& item)
        : PackBase(database, 0, item.indiPowerCount), discount(item.discountPercent),
          minutes(item.infiniteLivesInMinutes) {}
    void SetUpBoosterRewards(std::vector<BoosterRewardData>& powers) override {
        utils.SetUpBoosterRewards(powers);
    }
    int GetLivesReward() override { return minutes; }
    int GetDiscountPercent() override { return discount; }
    bool HasBoosters() const override { return true; }
    bool HasLives() const override { return true; }

private:
    int discount;
    int minutes;
};

// Has nothing to fill in: it offers only a discount and a buyers count, and none of the Has
// methods is overridden.
class NoAdsPackSetUp final : public PackBase {
public:
    NoAdsPackSetUp(const ShopDatabase& database, const ShopItemInfoSO& item)
        : PackBase(database, 0, 0), discount(item.discountPercent) {}
    int GetDiscountPercent() override { return discount; }
    int GetUsersCount() override { return Random().Range(USERS_MIN, USERS_END); }

private:
    int discount;
};

class TodaysPackSetUp final : public PackBase {
public:
    TodaysPackSetUp(const ShopDatabase& database, const TodaysBundleInfo& bundle)
        : PackBase(database, bundle.coinsCount, bundle.indiPowerCount), bundle(bundle) {}
    void SetUpBoosterRewards(std::vector<BoosterRewardData>& powers) override {
        utils.SetUpBoosterRewards(powers);
    }
    void SetCoinRewards(std::vector<CoinsRewardData>& coins) override { utils.SetCoinRewards(coins); }
    int GetDiscountPercent() override { return bundle.discountPercent; }
    int GetUsersCount() override { return bundle.usersBoughtCount; }
    bool HasBoosters() const override { return true; }
    bool HasCoins() const override { return true; }

private:
    // Kept by value, so the pack does not depend on the handler that produced it. The buyers count
    // comes from here and stays the same between calls.
    TodaysBundleInfo bundle;
};

} // namespace

void BoosterRewardData::InitPower() {
    TextFormating = "x{0}";
    // Remembers where the floating text rests, which BoosterReward later uses as the start and end
    // of its flight. It must be read while the text is at rest.
    if (purchaseFloatingText)
        floatingTextPosition = purchaseFloatingText->GetRectTransform().AnchoredPosition();
    if (amountText) amountText->Object().SetActive(true);
}

void BoosterRewardData::Init() {
    if (ItemsType == SoldItemsType::Power) InitPower();
}

void PackSetupUtils::SetUpBoosterRewards(std::vector<BoosterRewardData>& rewardDatas) const {
    for (size_t i = 0; i < rewardDatas.size(); ++i) {
        BoosterRewardData& entry = rewardDatas[i];
        entry.ItemsType = SoldItemsType::Power;
        // The position in the list decides the power-up: entry 0 gets the PowerEnum with value 0,
        // entry 1 the next. The entries on a page must therefore follow the order of the enum.
        entry.PowerType = static_cast<PowerEnum>(i);
        // Has to come before the text is built below, since it sets the "x{0}" pattern.
        entry.InitPower();
        // An entry without an image, or a power-up the database does not know, keeps its icon; its
        // amount is still set.
        if (const SoldItemSO* sold = shopDatabase.GetSoldItemsSOByPowerType(entry.PowerType);
            sold && entry.iconImage) {
            const std::string& sprite = sold->IsCoinItem() ? sold->GetCoinSprite(0) : sold->imageSprite;
            entry.iconImage->sprite = Sprite::Load(sprite);
        }
        // Every entry gets the full count, not a share of it: with a count of 3, three entries
        // each hold 3 and show "x3".
        entry.Amount = indiePowerCount;
        if (entry.amountText)
            entry.amountText->SetText(entry.TextFormating.empty()
                                          ? std::to_string(entry.Amount)
                                          : Apply(entry.TextFormating, std::to_string(entry.Amount)));
    }
}

void PackSetupUtils::SetCoinRewards(std::vector<CoinsRewardData>& coinsRewards) const {
    for (CoinsRewardData& entry : coinsRewards) {
        entry.currencyType = CurrencyType::Coins;
        // Set before the check for a text, so an entry without a label still credits its coins.
        // Each entry receives the whole coin count.
        entry.Amount = coinsCount;
        if (!entry.amountText) continue;
        const std::string amount =
            entry.formatTheNumber ? CurrenciesHelper::Format(entry.Amount) : std::to_string(entry.Amount);
        // An empty pattern falls back to the bare amount. The amount is already text, as
        // CurrenciesHelper may have shortened or decorated it.
        entry.amountText->SetText(Apply(entry.TextFormating.empty() ? "{0}" : entry.TextFormating, amount));
    }
}

// Returns null when the database has no such item, when there is no bundle for today's pack, or
// when the key has no case, so callers must check. The todaysHandler argument is optional and is
// written only for today's pack.
std::unique_ptr<IPackSetUp> SetUpPack(ProductKeyType key, const ShopDatabase& database,
                                      std::shared_ptr<TodaysBundleHandler>* todaysHandler) {
    const ShopItemInfoSO* item = database.GetShopItemByProductKeyType(key);
    if (!item) return nullptr;
    switch (item->productKeyType) {
    case ProductKeyType::NoAds: return std::make_unique<NoAdsPackSetUp>(database, *item);
    case ProductKeyType::StarterPack: return std::make_unique<StarterPackSetUp>(database, *item);
    case ProductKeyType::PUPack: return std::make_unique<PowerPackSetUp>(database, *item);
    case ProductKeyType::MasterPack: return std::make_unique<MasterPackSetUp>(database, *item);
    case ProductKeyType::TodaysPack: {
        auto handler = std::make_shared<TodaysBundleHandler>(database);
        // Handed over before the bundle is looked up, so the caller has the handler even when null
        // is returned.
        if (todaysHandler) *todaysHandler = handler;
        const auto bundle = handler->GetTodaysBundle();
        if (!bundle) return nullptr;
        return std::make_unique<TodaysPackSetUp>(database, *bundle);
    }
    case ProductKeyType::GoldSmall:
    case ProductKeyType::GoldMedium:
    case ProductKeyType::GoldBig:
    case ProductKeyType::MountainPack:
    case ProductKeyType::GoldBag: return std::make_unique<GoldPackSetUp>(database, *item);
    }
    Log::Error("ShopRewardsHolder: ProductKeyType not supported");
    return nullptr;
}

// Translates by name because the two numberings differ: Shuffle becomes 2 and Hint becomes 1. An
// unknown value is logged and gives 0, the same as Undo.
int ToPUTypeValue(PowerEnum power) {
    switch (power) {
    case PowerEnum::Undo: return 0;
    case PowerEnum::Shuffle: return 2;
    case PowerEnum::Hint: return 1;
    }
    Log::Error("BoosterLivesReward: PowerEnum not supported");
    return 0;
}

} // namespace Pellio
