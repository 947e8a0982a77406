/*
 * Keeps the product registry and the store wrapper, and turns store payments into grants. Init
 * fills the registry and starts the wrapper, which reports back through OnModuleInitialized; until
 * then price queries return defaults. Payment answers are pumped by StoreExecutor only after
 * OpenForGrants, and each successful one goes through OnPurchaseCompled, which grants, records,
 * saves and then notifies listeners. All methods share one IAPState, held by the launch.
 */
#include "monetisation/iap/iap_manager.h"

#include "framework/save/save_controller.h"
#include "monetisation/iap/store_iap_wrapper.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <map>

namespace Pellio {
namespace {

constexpr char DISABLED_WARNING[] = "[IAP Manager]: Mobile monetization is disabled!";

/// Enough to recognise any payment a store offers again; the oldest are forgotten first.
constexpr size_t KEPT_TRANSACTIONS = 256;

// The wrapper exists from Init on, while isInitialized turns true only when the wrapper reports
// that the store has started. The code between those two moments must not assume products are
// available.
struct IAPState {
    std::map<ProductKeyType, IAPItem> productsTypeToProductLink;
    bool isInitialized = false;
    IAPSettings settings;
    std::unique_ptr<IAPWrapper> wrapper;
    IAPManager::PurchaseGrant grant;
    IAPManager::SaleNote saleNote;
    bool isOpenForGrants = false;

    Event<> onPurchaseModuleInitted;
    IAPManager::ProductCallback onPurchaseComplete;
    IAPManager::ProductFailCallback onPurchaseFailded;
};

IAPState& State() {
    return Launch::State<IAPState>();
}

// IsInitialized reports only the second half of this, so with monetization inactive a caller can
// see true there and still get default product data.
bool IsReady() {
    return Monetization::IsActive() && State().isInitialized;
}

template <class... Args>
void Verbose(fmt::format_string<Args...> format, Args&&... args) {
    if (Monetization::VerboseLogging()) Log::Info(format, std::forward<Args>(args)...);
}

} // namespace

void IAPManager::StoreExecutor::EachFrame() {
    if (IAPWrapper* wrapper = State().wrapper.get(); wrapper && State().isOpenForGrants) wrapper->Update();
}

void IAPManager::Init(const MonetizationSettings& monetizationSettings, GameObject& executorHost) {
    IAPState& state = State();
    if (state.wrapper) return Log::Error("[IAP Manager]: Module is already initialized!");

    state.settings = monetizationSettings.iapSettings;
    // The first item of a type wins. With two items "a" and "b" of one type, a lookup by type
    // gives "a", and a lookup by id "b" finds nothing, since it searches the same map. The wrapper
    // still receives the full list.
    for (const IAPItem& item : state.settings.storeItems)
        if (!state.productsTypeToProductLink.try_emplace(item.productKeyType, item).second)
            Log::Error("[IAP Manager]: Product with the type {} has duplicates in the list!",
                       EnumName(item.productKeyType));

    executorHost.AddComponent<StoreExecutor>();
    // The wrapper is stored before its Init runs, so that a store reporting its start from within
    // that call finds it in the state.
    state.wrapper = std::make_unique<StoreIAPWrapper>();
    state.wrapper->Init(state.settings);
}

bool IAPManager::IsInitialized() {
    return State().isInitialized;
}

void IAPManager::SubscribeOnPurchaseModuleInitted(const Referable* owner, SimpleCallback callback) {
    if (State().isInitialized) return callback();
    State().onPurchaseModuleInitted.Add(owner, std::move(callback));
}

void IAPManager::BuyProduct(ProductKeyType key) {
    if (!IsReady()) {
        Log::Warning(DISABLED_WARNING);
        // A store that has not started tells the buyer so, rather than leaving the tap unanswered.
        if (Monetization::IsActive() && State().wrapper) State().wrapper->BuyProduct(key);
        return;
    }
    State().wrapper->BuyProduct(key);
}

void IAPManager::RestorePurchases() {
    // As for buying: the wrapper of a store that has not started only says so.
    if (Monetization::IsActive() && State().wrapper) State().wrapper->RestorePurchases();
}

// A store that is not ready gives the default product silently; the error is logged only when a
// running store does not know the key.
ProductData IAPManager::GetProductData(ProductKeyType key) {
    if (!IsReady()) return {};
    if (auto data = State().wrapper->GetProductData(key)) return *data;
    Log::Error(
        "[IAP Manager]: Product of type '{}' was not found in Monetization Settings. Please ensure it is "
        "added to the products list.",
        EnumName(key));
    return {};
}

std::string IAPManager::GetProductLocalPriceString(ProductKeyType key) {
    // The warning below is also logged when the store is not ready, so on its own it does not
    // prove that the product is missing from the settings.
    if (IsReady())
        if (auto data = State().wrapper->GetProductData(key)) return data->GetLocalPrice();
    Log::Warning(
        "[IAP Manager]: Product of type '{}' was not found in Monetization Settings. Please ensure it "
        "is added to the products list.",
        EnumName(key));
    return {};
}

bool IAPManager::IsSubscribed(ProductKeyType key) {
    return IsReady() && State().wrapper->IsSubscribed(key);
}

// The pointer leads into the registry. It stays valid after the call because std::map does not
// move its elements and nothing here erases them.
const IAPItem* IAPManager::GetIAPItem(ProductKeyType key) {
    const auto& link = State().productsTypeToProductLink;
    const auto item = link.find(key);
    return item == link.end() ? nullptr : &item->second;
}

const IAPItem* IAPManager::GetIAPItem(const std::string& id) {
    for (const auto& [key, item] : State().productsTypeToProductLink)
        if (item.ID() == id) return &item;
    return nullptr;
}

std::optional<Platform::StoreProduct> IAPManager::GetProduct(ProductKeyType key) {
    const IAPItem* item = GetIAPItem(key);
    Platform::StoreService* store = StoreIAPWrapper::Controller();
    // This asks the store service directly and does not wait for IsReady, so an empty result can
    // also mean there is no store service.
    if (!item || !store) return std::nullopt;
    return store->Product(item->ID());
}

SimpleBoolSave& IAPManager::ProductSave(ProductKeyType key) {
    // The enum name is part of the record's name, so renaming a product key would make an owned
    // product read as not owned.
    return *SaveController::GetSaveObject<SimpleBoolSave>(fmt::format("IAPProduct_{}", EnumName(key)));
}

void IAPManager::SetPurchaseGrant(PurchaseGrant grant) {
    State().grant = std::move(grant);
}

void IAPManager::SetSaleNote(SaleNote note) {
    State().saleNote = std::move(note);
}

std::string IAPManager::NoteSale(ProductKeyType key) {
    // An empty std::function throws when called, hence the test.
    return State().saleNote ? State().saleNote(key) : std::string();
}

void IAPManager::OpenForGrants() {
    State().isOpenForGrants = true;
}

void IAPManager::OnModuleInitialized() {
    // The flag goes up before the event, so that callbacks reading prices find the store ready,
    // and one that subscribes again is called at once. The list can then be cleared, as later
    // subscribers no longer need it.
    State().isInitialized = true;
    State().onPurchaseModuleInitted.Raise();
    State().onPurchaseModuleInitted.Clear();
    Verbose("[IAPManager]: Module is initialized!");
}

bool IAPManager::OnPurchaseCompled(ProductKeyType key, const std::string& transactionId,
                                   const std::string& saleNote) {
    IAPState& state = State();
    auto& granted =
        SaveController::GetSaveObject<IAPTransactionsSave>(IAPTransactionsSave::NAME)->grantedTransactions;
    // A payment "A" offered twice is granted the first time; the second time it is found here and
    // returns true without a grant or a completion event.
    if (std::ranges::find(granted, transactionId) != granted.end()) {
        Verbose("[IAPManager]: Payment {} was granted before", transactionId);
        return true;
    }
    // A product owned for good is granted once, whatever id the store gives it: a store may answer a
    // restore with new transactions, and the list of ids forgets the oldest.
    const IAPItem* item = GetIAPItem(key);
    // Only NonConsumable stops here. Any other type goes on to the grant under a new transaction
    // id, even if its record is already set.
    if (item && item->productType == ProductType::NonConsumable && ProductSave(key).value) {
        Verbose("[IAPManager]: {} is owned already; payment {} grants nothing", EnumName(key), transactionId);
        return true;
    }

    if (state.grant)
        state.grant(key, saleNote);
    else
        Log::Error("[IAP Manager]: Nothing grants {}", EnumName(key));
    // This marks every type except Consumable, and does nothing for a key without an item.
    if (item && item->productType != ProductType::Consumable) ProductSave(key).value = true;
    granted.push_back(transactionId);
    // One id is added per call, so one removal is enough: the 257th entry pushes out the first and
    // 256 remain.
    if (granted.size() > KEPT_TRANSACTIONS) granted.erase(granted.begin());

    // The grant reaches the disk before the store may forget the payment.
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(true, false);
    // The flag was raised just above, so finding it lowered means the write went through. It is
    // read before the listeners run, because a listener that marks the save again would make a
    // good write look failed.
    const bool isOnDisk = !SaveController::IsSaveRequired();

    // Listeners are told even when the write failed, since the grant has already been made in
    // memory.
    state.onPurchaseComplete.Raise(key);
    return isOnDisk;
}

void IAPManager::OnPurchaseFailed(ProductKeyType key, Platform::PurchaseFailureReason reason) {
    State().onPurchaseFailded.Raise(key, reason);
}

Event<>& IAPManager::OnPurchaseModuleInitted() {
    return State().onPurchaseModuleInitted;
}

IAPManager::ProductCallback& IAPManager::OnPurchaseComplete() {
    return State().onPurchaseComplete;
}

IAPManager::ProductFailCallback& IAPManager::OnPurchaseFailded() {
    return State().onPurchaseFailded;
}

IAPWrapper* IAPManager::Wrapper() {
    // Null until Init; the state keeps ownership.
    return State().wrapper.get();
}

} // namespace Pellio
