#pragma once

#include "monetisation/iap/iap_settings.h"

#include <optional>

namespace Pellio {

/// What a purchase button or pack shows of one product. Without a store it is empty: 0.00 "USD", not owned.
class ProductData {
public:
    ProductData() = default;
    explicit ProductData(ProductType type) : productType(type) {}
    explicit ProductData(const Platform::StoreProduct& storeProduct);

    ProductType GetProductType() const { return productType; }
    bool IsPurchased() const { return isPurchased; }
    bool IsSubscribed() const { return isSubscribed; }

    /// In hundredths of the currency.
    int64_t PriceCents() const { return priceCents; }
    const std::string& ISOCurrencyCode() const { return isoCurrencyCode; }

    /// The store's product, or none for an empty one.
    const std::optional<Platform::StoreProduct>& Product() const { return product; }

    /// The price with the decimal point, such as "4.99".
    std::string Price() const;

    /// The currency code and then the price: "USD 4.99".
    std::string GetLocalPrice() const;

private:
    ProductType productType = ProductType::Consumable;
    bool isPurchased = false;
    bool isSubscribed = false;
    int64_t priceCents = 0;
    std::string isoCurrencyCode = "USD";
    std::optional<Platform::StoreProduct> product;
};

} // namespace Pellio
