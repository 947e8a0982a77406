/*
 * Copies a store product into display data and formats its price.
 */
#include "monetisation/iap/product_data.h"

#include <fmt/format.h>

namespace Pellio {

ProductData::ProductData(const Platform::StoreProduct& storeProduct)
    : productType(storeProduct.type), isPurchased(storeProduct.hasReceipt),
      isSubscribed(storeProduct.isSubscribed), priceCents(storeProduct.priceCents),
      isoCurrencyCode(storeProduct.isoCurrencyCode), product(storeProduct) {}

std::string ProductData::Price() const {
    constexpr int64_t CENTS = 100;
    // Integer arithmetic avoids rounding, and the padding keeps two decimals: 499 gives "4.99" and
    // 1205 gives "12.05", which GetLocalPrice turns into "USD 12.05".
    return fmt::format("{}.{:02}", priceCents / CENTS, priceCents % CENTS);
}

std::string ProductData::GetLocalPrice() const {
    return fmt::format("{} {}", isoCurrencyCode, Price());
}

} // namespace Pellio
