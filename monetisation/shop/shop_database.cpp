/*
 * Reads the shop's data on first use, checks it and keeps it for the launch, so that later
 * requests share one copy. The searches walk its lists and hand out pointers into that copy, or
 * log an error and return null when nothing matches. The scene component registers itself as the
 * shared instance, and on start opens the purchase manager for grants.
 */
#include "monetisation/shop/shop_database.h"

#include "monetisation/iap/iap_manager.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

#include <set>

namespace Pellio {
namespace {

// Amounts below 1000 take the small picture, 1000 to 9999 the medium one, and 10000 upwards the
// large one.
constexpr int MEDIUM_COINS = 1000;
constexpr int LARGE_COINS = 10000;

struct ShopState {
    std::optional<ShopDatabase> database;
    Ref<ShopItemsManager> instance;
};

ShopState& State() {
    return Launch::State<ShopState>();
}

// Throws on bad data before `Shipped` stores anything, so a failed load leaves the database unset.
ShopDatabase Load() {
    constexpr std::string_view FILE = "shop.json";
    auto database = LoadData<ShopDatabase>(FILE);
    std::set<ProductKeyType> seen;
    for (const ShopItemInfoSO& item : database.shopItems) {
        // The search by product returns the first match, so a second entry for a product could
        // never be found.
        if (!seen.insert(item.productKeyType).second)
            throw DataError(std::string(FILE), "shopItems",
                            fmt::format("{} is listed twice", EnumName(item.productKeyType)));
        if (item.usersBoughtMaxCount < item.usersBoughtMinCount)
            throw DataError(std::string(FILE), "usersBoughtMaxCount", "is below usersBoughtMinCount");
    }
    for (const SoldItemSO& item : database.soldItems)
        for (const std::string* sprite :
             {&item.imageSprite, &item.smallCoinSprite, &item.mediumCoinSprite, &item.largeCoinSprite})
            if (!sprite->empty() && !Sprite::Load(*sprite))
                throw DataError(std::string(FILE), "soldItems",
                                fmt::format("there is no sprite {}", *sprite));
    return database;
}

} // namespace

// An amount of 500 without a small picture falls through to the large one, and without that to
// `imageSprite`.
const std::string& SoldItemSO::GetCoinSprite(int amount) const {
    if (amount < MEDIUM_COINS && !smallCoinSprite.empty()) return smallCoinSprite;
    if (amount >= MEDIUM_COINS && amount < LARGE_COINS && !mediumCoinSprite.empty()) return mediumCoinSprite;
    return largeCoinSprite.empty() ? imageSprite : largeCoinSprite;
}

const ShopDatabase& ShopDatabase::Shipped() {
    auto& database = State().database;
    if (!database) database = Load();
    return *database;
}

const ShopItemInfoSO* ShopDatabase::GetShopItemByProductKeyType(ProductKeyType key) const {
    for (const ShopItemInfoSO& item : shopItems)
        if (item.productKeyType == key) return &item;
    Log::Error("ShopItem with ProductKeyType {} not found.", EnumName(key));
    return nullptr;
}

const SoldItemSO* ShopDatabase::GetSoldItemsSOByPowerType(PowerEnum power) const {
    // The kind is checked as well because `powerType` defaults to undo, which would let a coin
    // entry match.
    for (const SoldItemSO& item : soldItems)
        if (item.IsPowerItem() && item.powerType == power) return &item;
    Log::Error("SoldItem with PowerEnum {} not found.", EnumName(power));
    return nullptr;
}

const SoldItemSO* ShopDatabase::GetSoldItemsSOByItemsType(SoldItemsType type) const {
    for (const SoldItemSO& item : soldItems)
        if (item.itemType == type) return &item;
    Log::Error("SoldItem with SoldItemsType {} not found.", EnumName(type));
    return nullptr;
}

ShopItemsManager* ShopItemsManager::Instance() {
    return State().instance.Get();
}

void ShopItemsManager::WhenCreated() {
    // A second component removes its whole object and leaves the registered instance untouched.
    if (State().instance) return Destroy(Object());
    State().instance = this;
}

void ShopItemsManager::WhenStarted() {
    // The scene is up, with the power-ups and lives that a purchase may grant.
    IAPManager::OpenForGrants();
}

} // namespace Pellio
