/*
 * Acts as a store whose answers are queued by `Later` and reach the listener only when `Update`
 * finds them due. `Initialize` comes first: it sets the listener, the product types and the
 * receipts that the other calls rely on. A purchase runs from `InitiatePurchase` through the
 * buyer's sheet to `OnBuyerAnswered`, which records a receipt and queues the offer; the listener's
 * reply then decides whether `ConfirmPendingPurchase` runs at once. Queued answers carry the
 * `generation` they were made in and do nothing once `Detach` has raised it.
 */
#include "platform/desktop/local_store.h"

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

#include <algorithm>

namespace Platform {
namespace {

struct CatalogueFile {
    std::vector<LocalStore::Listing> products;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("products", products);
    }
};

std::string ReceiptsPath() {
    return Files::PersistentPath(LocalStore::RECEIPTS_FILE);
}

double Now() {
    return Services::Get<Clock>().Seconds();
}

} // namespace

LocalStore::LocalStore(std::vector<Listing> catalogue) : catalogue(std::move(catalogue)) {}

std::vector<LocalStore::Listing> LocalStore::LoadCatalogue(std::string_view dataFile) {
    return LoadData<CatalogueFile>(dataFile).products;
}

void LocalStore::Initialize(StoreListener& newListener, std::vector<StoreProductDefinition> products) {
    // Drops what was queued for an earlier listener and raises `generation`, so it must come
    // before `current` is taken below.
    Detach();
    listener = &newListener;
    definitions.clear();
    for (const StoreProductDefinition& product : products) definitions[product.id] = product.type;
    ReadReceipts();

    const int current = generation;
    Later([this, current] {
        // This check also covers the listener, which becomes null only in `Detach`, together with
        // a new generation.
        if (current != generation) return;
        if (faults.failInitialize) return listener->OnInitializeFailed("The test store is set to fail");
        // Set before the listener is told, so that it can query products or start a purchase from
        // inside `OnInitialized`.
        isInitialized = true;
        listener->OnInitialized();
        // A payment that was never completed is offered again, as a phone's store does at every start.
        for (const Receipt& receipt : file.receipts)
            if (!receipt.completed) OfferPurchase(receipt.Purchase());
    });
}

void LocalStore::Detach() {
    listener = nullptr;
    isInitialized = false;
    purchaseInProgress = false;
    // This drops the queued answers, but a sheet that is still open holds a callback outside the
    // list. The raised generation is what makes `OnBuyerAnswered` ignore that one.
    due.clear();
    ++generation;
}

std::optional<StoreProduct> LocalStore::Product(const std::string& id) const {
    const Listing* listing = Find(id);
    const auto type = TypeOf(id);
    // A product needs both a catalogue listing, for its title and price, and a definition passed
    // to `Initialize`, for its type.
    if (!isInitialized || !listing || !type) return std::nullopt;

    StoreProduct product{.id = id,
                         .type = *type,
                         .title = listing->title,
                         .priceCents = listing->priceCents,
                         .isoCurrencyCode = listing->isoCurrencyCode};
    // Uncompleted receipts count too, so even a consumable has a receipt between payment and
    // confirmation.
    for (const Receipt& receipt : file.receipts) {
        if (receipt.productId != id) continue;
        product.hasReceipt = true;
        product.isSubscribed = *type == StoreProductType::Subscription;
    }
    return product;
}

void LocalStore::InitiatePurchase(const std::string& id, const std::string& payload) {
    // Refusals go through the queue as well, so the listener is never called from inside
    // `InitiatePurchase`. They leave `purchaseInProgress` alone: refusing a second purchase must
    // not release the first.
    const auto fail = [this, id](PurchaseFailureReason reason, std::string message) {
        const int current = generation;
        Later([this, id, reason, message, current] {
            if (current == generation && listener) listener->OnPurchaseFailed(id, reason, message);
        });
    };
    if (!isInitialized)
        return fail(PurchaseFailureReason::PurchasingUnavailable, "The store has not started");
    if (purchaseInProgress)
        return fail(PurchaseFailureReason::ExistingPurchasePending, "Another purchase is in progress");
    const std::optional<StoreProduct> product = Product(id);
    if (!product) return fail(PurchaseFailureReason::ProductUnavailable, "No such product");
    // A consumable passes even with a receipt still waiting, as it may be bought again.
    if (product->hasReceipt && product->type != StoreProductType::Consumable)
        return fail(PurchaseFailureReason::DuplicateTransaction, "The product is already owned");
    if (!askBuyer)
        return fail(PurchaseFailureReason::PurchasingUnavailable, "The store cannot ask the buyer");

    // Stays set while the sheet is open and through the answer's delay. The delivered answer
    // clears it, or `Detach` does.
    purchaseInProgress = true;
    const int current = generation;
    askBuyer(*product, [this, id, payload, current, answered = false](bool buy) mutable {
        if (answered) return;
        answered = true;
        OnBuyerAnswered(id, payload, buy, current);
    });
}

void LocalStore::OnBuyerAnswered(const std::string& id, const std::string& payload, bool buy, int current) {
    if (current != generation) return;
    const auto answer = [this, current](std::function<void()> deliver) {
        Later([this, current, deliver = std::move(deliver)] {
            if (current != generation || !listener) return;
            // Cleared before delivery, so that the listener can start the next purchase from
            // inside its callback.
            purchaseInProgress = false;
            deliver();
        });
    };
    if (!buy)
        return answer([this, id] {
            listener->OnPurchaseFailed(id, PurchaseFailureReason::UserCancelled, "The buyer cancelled");
        });
    if (faults.declinePurchases)
        return answer([this, id] {
            listener->OnPurchaseFailed(id, PurchaseFailureReason::PaymentDeclined,
                                       "The payment was declined");
        });

    // With `nextTransaction` at 7 the id is TEST.000007 and the counter moves to 8. The counter is
    // saved with the receipts, so numbering carries on in the next launch. Cancelled and declined
    // purchases have returned above and use up no number.
    const StorePurchase purchase{id, fmt::format("TEST.{:06}", file.nextTransaction++), payload};
    file.receipts.push_back({purchase.productId, purchase.transactionId, false, payload});
    WriteReceipts();
    // The purchase stays in progress here, so further ones are refused until the store is detached
    // or initialised again.
    if (faults.stallAnswers) return;
    answer([this, purchase] { OfferPurchase(purchase); });
    // Both offers carry the same transaction id, by which the listener can tell the repeat.
    // Confirming it a second time changes nothing.
    if (faults.answerTwice) answer([this, purchase] { OfferPurchase(purchase); });
}

// Any result but `Complete` leaves the receipt open until the listener calls
// `ConfirmPendingPurchase` itself.
void LocalStore::OfferPurchase(const StorePurchase& purchase) {
    if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase);
}

// Looks the receipt up by transaction id; one that is unknown or already completed returns early,
// without a write. A product with no definition counts as a consumable, so confirming it erases
// its receipt.
void LocalStore::ConfirmPendingPurchase(const StorePurchase& purchase) {
    auto& receipts = file.receipts;
    const auto receipt = std::ranges::find(receipts, purchase.transactionId, &Receipt::transactionId);
    if (receipt == receipts.end() || receipt->completed) return;
    // A consumable is used up once granted; what stays owned keeps its receipt for restoring.
    if (TypeOf(purchase.productId).value_or(StoreProductType::Consumable) == StoreProductType::Consumable)
        receipts.erase(receipt);
    else
        receipt->completed = true;
    WriteReceipts();
}

void LocalStore::RestoreTransactions(RestoreCallback callback) {
    const int current = generation;
    Later([this, current, callback = std::move(callback)] {
        // A restore overtaken by `Detach` ends here, and its callback is not called.
        if (current != generation || !listener) return;
        if (faults.failRestore || !isInitialized) return callback(false, "The test store could not restore");
        // The new ids go into the receipts before anything is offered, because a confirmation
        // finds its receipt by id. With the counter at 5, two owned products become TEST.000005
        // and TEST.000006.
        for (Receipt& receipt : file.receipts)
            if (faults.restoreUnderNewIds && IsOwnedForGood(receipt))
                receipt.transactionId = fmt::format("TEST.{:06}", file.nextTransaction++);
        if (faults.restoreUnderNewIds) WriteReceipts();
        // Offers run over a copy, since the listener may confirm a pending purchase from inside
        // one and so erase from `file.receipts`.
        const std::vector<Receipt> owned = file.receipts;
        for (const Receipt& receipt : owned)
            if (IsOwnedForGood(receipt)) OfferPurchase(receipt.Purchase());
        // Reported last, when the listener has already been offered everything owned.
        callback(true, {});
    });
}

void LocalStore::Update() {
    const double now = Now();
    // An answer may queue further answers, or detach, so each is taken out before it runs.
    while (true) {
        const auto next = std::ranges::find_if(due, [now](const Due& entry) { return entry.at <= now; });
        if (next == due.end()) return;
        std::function<void()> answer = std::move(next->answer);
        due.erase(next);
        answer();
    }
}

void LocalStore::Later(std::function<void()> answer) {
    // The delay is fixed here; changing `answerDelaySeconds` afterwards does not move answers
    // already queued.
    due.push_back({Now() + faults.answerDelaySeconds, std::move(answer)});
}

void LocalStore::ReadReceipts() {
    // Emptied first, so that a missing or damaged file leaves no receipts from an earlier
    // `Initialize` and numbering starts at 1.
    file = {};
    const Files::Found found = Files::ReadPlayerFile(
        ReceiptsPath(),
        [this](const std::string& text) { file = FromJson<ReceiptFile>(text, "The test store's receipts"); },
        {.what = "The test store's receipts, which count as none:", .level = LogLevel::Warning});
    receiptsLeftAlone = found == Files::Found::LeftAlone;
}

void LocalStore::WriteReceipts() const {
    if (receiptsLeftAlone) return;
    try {
        // The whole list is written each time, so a later write also saves what a failed one
        // missed.
        Files::WriteAtomically(ReceiptsPath(), ToJson(file, JsonStyle::Indented));
    } catch (const std::exception& error) {
        Log::Error("The test store's receipts cannot be written. {}", error.what());
    }
}

const LocalStore::Listing* LocalStore::Find(const std::string& id) const {
    const auto listing = std::ranges::find(catalogue, id, &Listing::id);
    // The pointer stays valid for the store's lifetime, as the catalogue is not changed after
    // construction.
    return listing == catalogue.end() ? nullptr : &*listing;
}

std::optional<StoreProductType> LocalStore::TypeOf(const std::string& id) const {
    const auto definition = definitions.find(id);
    if (definition == definitions.end()) return std::nullopt;
    return definition->second;
}

bool LocalStore::IsOwnedForGood(const Receipt& receipt) const {
    // An undefined product counts as a consumable here too, so a restore passes it over.
    return TypeOf(receipt.productId).value_or(StoreProductType::Consumable) != StoreProductType::Consumable;
}

} // namespace Platform
