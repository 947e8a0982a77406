#pragma once

// The authored list of store products: which store id sells which of the game's products, and how.

#include "framework/common.h"
#include "monetisation/iap/product_key_type.h"
#include "platform/services/store_service.h"

#include <vector>

namespace Pellio {

using ProductType = Platform::StoreProductType;

struct IAPItem {
    std::string androidID;
    std::string iOSID;
    ProductKeyType productKeyType = ProductKeyType::NoAds;
    ProductType productType = ProductType::Consumable;

    IAPItem() = default;
    IAPItem(std::string id, ProductKeyType key, ProductType type)
        : androidID(id), iOSID(std::move(id)), productKeyType(key), productType(type) {}
    IAPItem(std::string androidId, std::string iosId, ProductKeyType key, ProductType type)
        : androidID(std::move(androidId)), iOSID(std::move(iosId)), productKeyType(key), productType(type) {}

    /// The store's id of the product on this platform.
    const std::string& ID() const { return androidID; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("androidID", androidID);
        field("iOSID", iOSID);
        field("productKeyType", productKeyType);
        field("productType", productType);
    }
};

struct IAPSettings {
    std::vector<IAPItem> storeItems;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("storeItems", storeItems);
    }
};

} // namespace Pellio
