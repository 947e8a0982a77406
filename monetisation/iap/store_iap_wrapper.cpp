/*
 * Turns the game's purchase calls into requests to the platform's store service, and the store's
 * answers into calls on IAPManager and messages on the loading panel. Init hands this object to
 * the store as its listener; purchases, restores and product queries stay closed until
 * OnInitialized sets isStarted. BuyProduct opens the loading panel, and the answer closes it later
 * through ProcessPurchase or OnPurchaseFailed. The game names a product by key and the store by a
 * text id, and IAPManager::GetIAPItem finds the item from either.
 */
#include "monetisation/iap/store_iap_wrapper.h"
#include "framework/language/language_utils.h"

#include "framework/ui/system_message.h"
#include "monetisation/iap/iap_manager.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Pellio {
namespace {

/// The string-table key of the toast for a store that has not started.
constexpr char NETWORK_ERROR[] = "Network_error";

Platform::StoreService*& StartedStore() {
    return Launch::State<Platform::StoreService*>();
}

// The arguments are evaluated before the flag is read, so keep them cheap and free of side
// effects.
template <class... Args>
void Verbose(fmt::format_string<Args...> format, Args&&... args) {
    if (Monetization::VerboseLogging()) Log::Info(format, std::forward<Args>(args)...);
}

} // namespace

StoreIAPWrapper::~StoreIAPWrapper() {
    // The store was given this object as its listener in Init, so the tie must end before the
    // object does. The pointer is null when Init never ran or found no service.
    if (store) store->Detach();
}

Platform::StoreService* StoreIAPWrapper::Controller() {
    return StartedStore();
}

void StoreIAPWrapper::Init(const IAPSettings& settings) {
    store = Services::Find<Platform::StoreService>();
    // isStarted stays false on this path, so later purchase calls end in the network toast and
    // product queries come back empty.
    if (!store) return OnInitializeFailed("This platform has no store");
    std::vector<Platform::StoreProductDefinition> products;
    for (const IAPItem& item : settings.storeItems) products.push_back({item.androidID, item.productType});
    try {
        store->Initialize(*this, std::move(products));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void StoreIAPWrapper::Update() {
    if (store) store->Update();
}

void StoreIAPWrapper::OnInitialized() {
    // The flag and the shared pointer are both set before IAPManager is told, so code that it
    // notifies can already query products.
    isStarted = true;
    StartedStore() = store;
    IAPManager::OnModuleInitialized();
}

void StoreIAPWrapper::OnInitializeFailed(const std::string& message) {
    if (message.empty())
        Verbose("[IAPManager]: Module initialization is failed!");
    else
        Verbose("[IAPManager]: Module initialization is failed! {}", message);
}

void StoreIAPWrapper::BuyProduct(ProductKeyType key) {
    if (!isStarted) return SystemMessage::ShowMessage(LanguageUtils::GetLocaleString(NETWORK_ERROR));
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage(LanguageUtils::GetLocaleString("Payment_in_progress"));
    const IAPItem* item = IAPManager::GetIAPItem(key);
    // Without an item nothing is asked of the store, and the panel must not wait for an answer.
    if (!item) return SystemMessage::HideLoadingPanel();
    // NoteSale runs while the arguments are built, so before the store is asked; a key without an
    // item never gets this far.
    store->InitiatePurchase(item->ID(), IAPManager::NoteSale(key));
}

Platform::PurchaseProcessingResult StoreIAPWrapper::ProcessPurchase(const Platform::StorePurchase& purchase) {
    Verbose("[IAPManager]: Purchasing - {} is completed!", purchase.productId);
    const IAPItem* item = IAPManager::GetIAPItem(purchase.productId);
    // Stays true for a product id without an item, which is therefore answered Complete. Only a
    // false from OnPurchaseCompled gives Pending.
    bool granted = true;
    if (item)
        granted =
            IAPManager::OnPurchaseCompled(item->productKeyType, purchase.transactionId, purchase.payload);
    else
        Verbose("[IAPManager]: Product - {} can't be found!", purchase.productId);
    SystemMessage::CloseLoadingPanelWith(LanguageUtils::GetLocaleString("Payment_complete"));
    return granted ? Platform::PurchaseProcessingResult::Complete
                   : Platform::PurchaseProcessingResult::Pending;
}

void StoreIAPWrapper::OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailureReason reason,
                                       const std::string& message) {
    Verbose("[IAPManager]: Purchasing - {} is failed!", productId);
    Verbose("[IAPManager]: Fail reason - {}", message.empty() ? std::string(EnumName(reason)) : message);
    if (const IAPItem* item = IAPManager::GetIAPItem(productId))
        IAPManager::OnPurchaseFailed(item->productKeyType, reason);
    else
        Verbose("[IAPManager]: Product - {} can't be found!", productId);
    SystemMessage::CloseLoadingPanelWith(LanguageUtils::GetLocaleString("Payment_failed"));
}

void StoreIAPWrapper::RestorePurchases() {
    if (!isStarted) return SystemMessage::ShowMessage(LanguageUtils::GetLocaleString(NETWORK_ERROR));
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage(LanguageUtils::GetLocaleString("Restoring_purchases"));
    // The callback captures nothing, so it does not depend on this wrapper still existing when the
    // answer comes.
    store->RestoreTransactions([](bool success, const std::string&) {
        SystemMessage::CloseLoadingPanelWith(
            LanguageUtils::GetLocaleString(success ? "Restoration_completed" : "Restoration_failed"));
    });
}

std::optional<ProductData> StoreIAPWrapper::GetProductData(ProductKeyType key) {
    const IAPItem* item = IAPManager::GetIAPItem(key);
    if (!isStarted || !item) return std::nullopt;
    const auto product = store->Product(item->ID());
    if (!product) return std::nullopt;
    return ProductData(*product);
}

bool StoreIAPWrapper::IsSubscribed(ProductKeyType key) {
    const IAPItem* item = IAPManager::GetIAPItem(key);
    if (!isStarted || !item) return false;
    const auto product = store->Product(item->ID());
    // A false can also mean that the store does not know the product, not just that the
    // subscription has ended.
    return product && product->hasReceipt && product->isSubscribed;
}

} // namespace Pellio
