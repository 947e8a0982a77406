#pragma once

// What the game needs of a phone's store: a catalogue with local prices, purchases that the buyer confirms
// in the store's own sheet, receipts that outlive the game's save, and the restore of bought products.
//
// Invariant: the listener hears from the store only inside `Update`, on the main thread. A purchase the
// listener does not report complete stays pending and is offered again at the next `Initialize`.

#include "platform/core/enum_names.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The numbers are those the store settings use.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
ENUM_NAMES(StoreProductType, Consumable, NonConsumable, Subscription);

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
ENUM_NAMES(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

/// A product as the store sells it to this player.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::string title;

    /// In hundredths of the currency, which every store currency we sell in divides into.
    int64_t priceCents = 0;
    std::string isoCurrencyCode;

    /// The player owns it: a non-consumable or subscription bought, or a purchase not yet completed.
    bool hasReceipt = false;
    bool isSubscribed = false;
};

/// One payment. The transaction id is the store's, unique for each payment, and the same each time the
/// store offers that payment again.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    /// What the game attached when it asked for the payment. The store keeps it with the receipt and hands
    /// it back with every offer of that payment, a restore's included.
    std::string payload;
};

enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& message) = 0;

    /// `Complete` once the purchase is safely granted; `Pending` keeps it for a later offer.
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                  const std::string& message) = 0;
};

class StoreService {
public:
    using RestoreCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~StoreService() = default;

    /// Starts the store for these products. The listener must stay until `Detach`.
    virtual void Initialize(StoreListener& listener, std::vector<StoreProductDefinition> products) = 0;

    /// Forgets the listener and every answer still owed to it.
    virtual void Detach() = 0;

    /// None before the store has started or for an id it does not sell.
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;

    /// The answer comes later through the listener: processed, with `payload`, or failed.
    virtual void InitiatePurchase(const std::string& id, const std::string& payload) = 0;

    /// Tells the store that a purchase reported `Pending` has since been granted.
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;

    /// Offers every owned non-consumable again through `ProcessPurchase`, then answers.
    virtual void RestoreTransactions(RestoreCallback callback) = 0;

    /// Delivers the answers that are due. Called on the main thread once a frame.
    virtual void Update() = 0;
};

} // namespace Platform
