#pragma once

// The shop's authored data: the pictures of each kind of goods, and one entry for each product the store
// sells with the numbers of its pack. Read from data/shop.json.

#include "framework/common.h"
#include "monetisation/iap/product_key_type.h"
#include "platform/core/json_reader.h"
#include "platform/scene/component.h"
#include "platform/scene/sprite.h"

#include <string>
#include <vector>

namespace Pellio {

enum class SoldItemsType { No_Ads = 0, Coins = 1, Power = 2, Lives_Infinite = 3 };
ENUM_NAMES(SoldItemsType, No_Ads, Coins, Power, Lives_Infinite);

/// The power-ups as packs and rewards number them, unlike the game's `PUType`.
enum class PowerEnum { Undo = 0, Shuffle = 1, Hint = 2 };
ENUM_NAMES(PowerEnum, Undo, Shuffle, Hint);

/// The picture of one kind of goods. Coins have three, by amount.
struct SoldItemSO {
    SoldItemsType itemType = SoldItemsType::Coins;
    PowerEnum powerType = PowerEnum::Undo;
    std::string imageSprite;
    std::string smallCoinSprite;
    std::string mediumCoinSprite;
    std::string largeCoinSprite;

    bool IsCoinItem() const { return itemType == SoldItemsType::Coins; }
    bool IsPowerItem() const { return itemType == SoldItemsType::Power; }

    /// The sprite names; empty for none.
    const std::string& GetImage(int amount) const {
        return IsCoinItem() ? GetCoinSprite(amount) : imageSprite;
    }
    const std::string& GetCoinSprite(int amount) const;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("itemType", itemType);
        field("powerType", powerType);
        field("imageSprite", imageSprite);
        field("smallCoinSprite", smallCoinSprite);
        field("mediumCoinSprite", mediumCoinSprite);
        field("largeCoinSprite", largeCoinSprite);
    }
};

/// One product's pack. The kinds of pack read different members: coin packs `coinsAmount`; starter and
/// master packs `coinsCount`, `indiPowerCount` and `infiniteLivesInMinutes`; the power-up pack `count`;
/// today's bundle `coinsCount`, `indiPowerCount`, the users counts and `intervalDays`.
struct ShopItemInfoSO {
    ProductKeyType productKeyType = ProductKeyType::NoAds;
    int discountPercent = 0;
    int extraDiscountPercent = 0;
    int usersBoughtMinCount = 0;
    int usersBoughtMaxCount = 0;
    int coinsAmount = 0;
    int coinsCount = 0;
    int indiPowerCount = 0;
    int infiniteLivesInMinutes = 0;
    int count = 0;
    int intervalDays = 1;

    bool IsTodaysPack() const { return productKeyType == ProductKeyType::TodaysPack; }
    bool IsMasterPack() const { return productKeyType == ProductKeyType::MasterPack; }
    bool IsStarterPack() const { return productKeyType == ProductKeyType::StarterPack; }
    bool IsDiscountPack() const {
        return productKeyType == ProductKeyType::NoAds || productKeyType == ProductKeyType::TodaysPack;
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        constexpr auto COUNT = Between(0, 1'000'000);
        field("productKeyType", productKeyType);
        field("discountPercent", discountPercent, Between(0, 95));
        field("extraDiscountPercent", extraDiscountPercent, Between(0, 50));
        field("usersBoughtMinCount", usersBoughtMinCount, COUNT);
        field("usersBoughtMaxCount", usersBoughtMaxCount, COUNT);
        field("coinsAmount", coinsAmount, COUNT);
        field("coinsCount", coinsCount, COUNT);
        field("indiPowerCount", indiPowerCount, Between(0, 99));
        field("infiniteLivesInMinutes", infiniteLivesInMinutes, Between(0, 10'000));
        field("count", count, Between(0, 99));
        field("intervalDays", intervalDays, Between(0, 365));
    }
};

class ShopDatabase {
public:
    std::vector<SoldItemSO> soldItems;
    std::vector<ShopItemInfoSO> shopItems;

    /// The shipped data, read once per launch.
    static const ShopDatabase& Shipped();

    const ShopItemInfoSO* GetShopItemByProductKeyType(ProductKeyType key) const;
    const SoldItemSO* GetSoldItemsSOByPowerType(PowerEnum power) const;
    const SoldItemSO* GetSoldItemsSOByItemsType(SoldItemsType type) const;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("soldItems", soldItems);
        field("shopItems", shopItems);
    }
};

/// Makes the shop's data reachable from the scene; the first one stays.
class ShopItemsManager final : public Component {
public:
    static ShopItemsManager* Instance();
    const Pellio::ShopDatabase& GetShopDatabase() const { return Pellio::ShopDatabase::Shipped(); }

    void WhenCreated() override;
    void WhenStarted() override;
};

} // namespace Pellio
