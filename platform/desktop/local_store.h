#pragma once

// The store of this platform, which has none: the buyer confirms each purchase in a sheet that says it is
// a test purchase, and the answer comes a moment later, as a phone's store answers. Receipts live in a
// file of the persistent folder beside the save, not in it, so that restoring works after the save has
// gone. Tests can make it fail, stall or answer twice.
//
// Invariant: a receipt is on disk before its purchase is offered to the listener, and an uncompleted
// one is offered again at every start until the listener completes it.

#include "platform/core/json_reader.h"
#include "platform/services/store_service.h"

#include <map>

namespace Platform {

class LocalStore final : public StoreService {
public:
    static constexpr char RECEIPTS_FILE[] = "test_store_receipts.json";

    /// One product on sale, as the data file lists it.
    struct Listing {
        std::string id;
        std::string title;
        int64_t priceCents = 0;
        std::string isoCurrencyCode = "USD";

        template <class Visitor>
        void Fields(Visitor& field) {
            field("id", id);
            field("title", title);
            field("priceCents", priceCents, Between(0, 100'000'000));
            field("isoCurrencyCode", isoCurrencyCode);
        }
    };

    struct Faults {
        bool failInitialize = false;
        /// Every confirmed purchase is declined.
        bool declinePurchases = false;
        /// No answer comes in this launch; the receipt waits for the next start.
        bool stallAnswers = false;
        /// Each purchase is offered twice, as stores sometimes do.
        bool answerTwice = false;
        bool failRestore = false;
        /// A restore offers each owned product under a new transaction id, as some stores do.
        bool restoreUnderNewIds = false;
        double answerDelaySeconds = 0.5;
    };

    /// Shows the sheet for a product and calls back with the buyer's choice, at most once.
    using BuyerPrompt =
        std::function<void(const StoreProduct& product, std::function<void(bool buy)> answer)>;

    explicit LocalStore(std::vector<Listing> catalogue);

    /// The listings of a shipped data file.
    static std::vector<Listing> LoadCatalogue(std::string_view dataFile);

    BuyerPrompt askBuyer;
    Faults faults;

    void Initialize(StoreListener& listener, std::vector<StoreProductDefinition> products) override;
    void Detach() override;
    std::optional<StoreProduct> Product(const std::string& id) const override;
    void InitiatePurchase(const std::string& id, const std::string& payload) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;
    void RestoreTransactions(RestoreCallback callback) override;
    void Update() override;

    /// Whether a purchase waits for the buyer or for its answer.
    bool IsBusy() const { return purchaseInProgress; }

private:
    struct Receipt {
        std::string productId;
        std::string transactionId;
        bool completed = false;
        std::string payload;

        template <class Visitor>
        void Fields(Visitor& field) {
            field("productId", productId);
            field("transactionId", transactionId);
            field("completed", completed);
            field("payload", payload);
        }

        StorePurchase Purchase() const { return {productId, transactionId, payload}; }
    };

    struct ReceiptFile {
        int64_t nextTransaction = 1;
        std::vector<Receipt> receipts;

        template <class Visitor>
        void Fields(Visitor& field) {
            field("nextTransaction", nextTransaction);
            field("receipts", receipts);
        }
    };

    void ReadReceipts();
    void WriteReceipts() const;
    void Later(std::function<void()> answer);
    void OfferPurchase(const StorePurchase& purchase);
    void OnBuyerAnswered(const std::string& id, const std::string& payload, bool buy, int generation);
    const Listing* Find(const std::string& id) const;
    std::optional<StoreProductType> TypeOf(const std::string& id) const;
    /// Whether a receipt stays owned once completed, and so comes back with a restore.
    bool IsOwnedForGood(const Receipt& receipt) const;

    std::vector<Listing> catalogue;
    std::map<std::string, StoreProductType> definitions;
    ReceiptFile file;
    bool receiptsLeftAlone = false; ///< They could not be read, so this launch does not write over them.
    StoreListener* listener = nullptr;
    bool isInitialized = false;
    bool purchaseInProgress = false;

    /// Tells a sheet's late answer from a launch that has since detached.
    int generation = 0;

    struct Due {
        double at;
        std::function<void()> answer;
    };
    std::vector<Due> due;
};

} // namespace Platform
