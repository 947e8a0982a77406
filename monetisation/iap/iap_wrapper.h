#pragma once

#include "monetisation/iap/product_data.h"

namespace Pellio {

/// The store behind `IAPManager`.
class IAPWrapper {
public:
    virtual ~IAPWrapper() = default;

    virtual void Init(const IAPSettings& settings) = 0;
    virtual void RestorePurchases() = 0;
    virtual void BuyProduct(ProductKeyType key) = 0;

    /// None before the store has started or for a key without an item.
    virtual std::optional<ProductData> GetProductData(ProductKeyType key) = 0;
    virtual bool IsSubscribed(ProductKeyType key) = 0;

    /// Delivers the store's answers; once a frame on the main thread.
    virtual void Update() {}
};

} // namespace Pellio
