#pragma once

// The registry of store products, keyed by `ProductKeyType`, over the store wrapper. It buys and restores
// behind the loading panel and serves prices and owned state to the purchase buttons.
//
// Invariant: a purchase is granted in one place, `OnPurchaseCompled`, exactly once for each payment of
// the store, and the grant is on disk before the store hears that the purchase is complete. The pages
// that listen to `OnPurchaseComplete` only change how they look.

#include "framework/save/save_object.h"
#include "monetisation/ads/ads_settings.h"
#include "monetisation/iap/iap_wrapper.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Pellio {

/// Record "IAPTransactions": the store payments already granted, so that a payment the store offers
/// again (a second answer, a start after a crash, a restore) is not granted twice.
struct IAPTransactionsSave final : ISaveObject {
    static constexpr char NAME[] = "IAPTransactions";

    std::vector<std::string> grantedTransactions;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("grantedTransactions", grantedTransactions);
    }
};

class IAPManager {
public:
    using ProductCallback = Event<ProductKeyType>;
    using ProductFailCallback = Event<ProductKeyType, Platform::PurchaseFailureReason>;

    /// Gives a bought product's contents to the player, as `saleNote` says they were sold. The shop sets
    /// it; one grant serves every route.
    using PurchaseGrant = std::function<void(ProductKeyType, const std::string& saleNote)>;
    /// What a payment asked for now buys, for products whose contents change from day to day. The store
    /// keeps it with the payment, so that one answered late, even at a later launch, is granted as sold.
    using SaleNote = std::function<std::string(ProductKeyType)>;

    /// Pumps the store once a frame, from the moment the game is open for grants.
    class StoreExecutor final : public Component {
    public:
        void EachFrame() override;
    };

    /// Once per launch, after the ads manager. `executorHost` lasts the whole launch.
    static void Init(const MonetizationSettings& monetizationSettings, GameObject& executorHost);
    static bool IsInitialized();

    /// At once when the store has started, else when it does.
    static void SubscribeOnPurchaseModuleInitted(const Referable* owner, SimpleCallback callback);

    static void BuyProduct(ProductKeyType key);
    static void RestorePurchases();

    /// Never empty-handed: without a store, a product of 0.00 "USD" that is not owned.
    static ProductData GetProductData(ProductKeyType key);
    static std::string GetProductLocalPriceString(ProductKeyType key);
    static bool IsSubscribed(ProductKeyType key);

    static const IAPItem* GetIAPItem(ProductKeyType key);
    static const IAPItem* GetIAPItem(const std::string& id);
    static std::optional<Platform::StoreProduct> GetProduct(ProductKeyType key);

    /// The record "IAPProduct_" and the key's name: true once a non-consumable is bought.
    static SimpleBoolSave& ProductSave(ProductKeyType key);
    static void SetPurchaseGrant(PurchaseGrant grant);
    static void SetSaleNote(SaleNote note);
    /// Empty when nothing was set or the product's contents never change.
    static std::string NoteSale(ProductKeyType key);

    /// The store's answers wait until the game scene can take every kind of grant (power-ups, lives).
    static void OpenForGrants();

    // Called by the wrapper.
    static void OnModuleInitialized();
    /// Grants the product of one store payment, unless that payment was granted before, and writes the
    /// save. False when the grant could not reach the disk: the store must keep the payment pending.
    static bool OnPurchaseCompled(ProductKeyType key, const std::string& transactionId,
                                  const std::string& saleNote = {});
    static void OnPurchaseFailed(ProductKeyType key, Platform::PurchaseFailureReason reason);

    static Event<>& OnPurchaseModuleInitted();
    static ProductCallback& OnPurchaseComplete();
    static ProductFailCallback& OnPurchaseFailded();

    static IAPWrapper* Wrapper();
};

} // namespace Pellio
