#pragma once

#include "monetisation/iap/iap_wrapper.h"

namespace Pellio {

/// The wrapper always used: the platform's store service, as its listener.
class StoreIAPWrapper final : public IAPWrapper, private Platform::StoreListener {
public:
    ~StoreIAPWrapper() override;

    /// The store, once it has started; null before.
    static Platform::StoreService* Controller();

    void Init(const IAPSettings& settings) override;
    void RestorePurchases() override;
    void BuyProduct(ProductKeyType key) override;
    std::optional<ProductData> GetProductData(ProductKeyType key) override;
    bool IsSubscribed(ProductKeyType key) override;
    void Update() override;

private:
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& message) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailureReason reason,
                          const std::string& message) override;

    Platform::StoreService* store = nullptr;
    bool isStarted = false;
};

} // namespace Pellio
