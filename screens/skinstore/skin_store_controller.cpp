/*
 * Joins the database's products to the skins of the provider and carries out selecting, buying and
 * unlocking for the store page. `Init` has to come first: it binds the save records, fills one
 * product list per tab and hands the tabs to the page. Purchases end in `UnlockAndSelect`, which
 * changes the provider, and selecting a skin rebuilds the page. The containers and `selectedTab`
 * point into `database`, so its vectors must not grow or be reordered after `Init`.
 */
#include "screens/skinstore/skin_store_controller.h"

#include "framework/currency/currencies_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "framework/utilities/collection_extensions.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "screens/skinstore/ui_skin_store.h"

#include <algorithm>

namespace Corvane::SkinStore {
namespace {

struct StoreState {
    Ref<SkinStoreController> instance;
};

} // namespace

SkinStoreController* SkinStoreController::Instance() {
    return Launch::State<StoreState>().instance;
}

void SkinStoreController::Init(ISkinsProvider* provider) {
    Launch::State<StoreState>().instance = *this;
    skinsProvider = provider;
    database.Init();

    products.assign(database.tabs.size(), {});
    for (SkinStoreProductData& product : database.products) {
        // Tab ids are indices: with three tabs, 0 to 2 are accepted, and a product naming tab 3 is
        // logged and left out of every list.
        if (product.tabId < 0 || product.tabId >= TabsCount()) {
            Log::Error("The skin store's product {} names tab {}, which does not exist.", product.uniqueId,
                       product.tabId);
            continue;
        }
        ISkinData* skin = nullptr;
        // The skin stays null for a placeholder or without a provider. A container that has a skin
        // therefore implies a provider, which is why `SelectProduct` and `UnlockAndSelect` use
        // `skinsProvider` without testing it.
        if (!product.isDummy && provider) skin = provider->GetSkinData(product.skinId);
        products[static_cast<size_t>(product.tabId)].push_back({&product, skin});
    }

    storeUI = UIController::GetPage<UISkinStore>();
    storeUI->InitTabs(database.tabs, [self = Ref<SkinStoreController>(*this)](const TabData& tab) {
        if (self) self->OnTabClicked(tab);
    });

    // Needs the lists filled above, because it takes the first entry of a tab's list.
    UnlockDefaultProducts();
    selectedTab = database.tabs.empty() ? nullptr : &database.tabs.front();
}

void SkinStoreController::UnlockDefaultProducts() {
    // Tabs in the order that their first products appear, inactive ones too.
    std::vector<SkinTab> metTypes;
    std::vector<int> visitedTabs;
    for (const SkinStoreProductData& product : database.products) {
        const int tab = product.tabId;
        // Each tab is handled once, at its first product. If tabs 0, 1 and 2 are of kinds World,
        // Bus and World, and products come in the tab order 2, 0, 1, then tab 2 gives the World
        // skin, tab 0 is passed over because World is met, and tab 1 gives the Bus skin.
        if (tab < 0 || tab >= TabsCount() || std::ranges::find(visitedTabs, tab) != visitedTabs.end())
            continue;
        visitedTabs.push_back(tab);
        const SkinTab type = database.tabs[static_cast<size_t>(tab)].type;
        if (std::ranges::find(metTypes, type) != metTypes.end()) continue;
        metTypes.push_back(type);
        // The list cannot be empty here: the product that led to this tab passed the same range
        // check in `Init` and was added to it.
        const SkinStoreProductContainer& first = products[static_cast<size_t>(tab)].front();
        if (first.SkinData && skinsProvider) skinsProvider->UnlockSkin(first.SkinData, false);
    }
}

int SkinStoreController::TabIndex(const TabData& tab) const {
    for (size_t index = 0; index < database.tabs.size(); ++index)
        if (&database.tabs[index] == &tab) return static_cast<int>(index);
    return -1;
}

std::vector<SkinStoreProductContainer>& SkinStoreController::GetProducts(const TabData& tab) {
    static std::vector<SkinStoreProductContainer> none;
    const int index = TabIndex(tab);
    if (index < 0) {
        // The shared empty list is handed out by mutable reference, so anything a caller added to
        // it is dropped before it is returned again.
        none.clear();
        return none;
    }
    return products[static_cast<size_t>(index)];
}

bool SkinStoreController::SelectProduct(const SkinStoreProductContainer& container) {
    if (!container.IsUnlocked()) return false;
    skinsProvider->SelectSkin(container.SkinData);
    RebuildPage();
    return true;
}

bool SkinStoreController::BuyProduct(const SkinStoreProductContainer& container, bool select, bool free) {
    if (!container.ProductData || container.ProductData->isDummy || !container.SkinData) return false;
    if (container.IsUnlocked()) return SelectProduct(container);
    if (free) {
        // A free product is selected whatever `select` says.
        UnlockAndSelect(container, true);
        return true;
    }
    SkinStoreProductData& product = *container.ProductData;
    if (product.purchaseType == SkinStoreProductData::PurchaseType::InGameCurrency) {
        // The balance is tested before anything is taken, so a refusal leaves both the currency
        // and the skin untouched.
        if (!CurrenciesController::HasAmount(product.currency, product.cost)) return false;
        CurrenciesController::Substract(product.currency, product.cost);
        UnlockAndSelect(container, select);
        return true;
    }

    // The container lives as long as the controller; the video may outlive both.
    Pellio::AdsManager::ShowRewardBasedVideo(
        [self = Ref<SkinStoreController>(*this), container, select](bool rewarded) {
            // `self` is tested before the container is used, because the product it points to
            // lives in the controller's database and goes with it.
            if (!rewarded || !self) return;
            SkinStoreProductData& watched = *container.ProductData;
            watched.SetRewardedVideoWatchedAmount(watched.RewardedVideoWatchedAmount() + 1);
            // For videos the cost is a count: at a cost of 3 with 2 already watched, this video
            // makes 3 and unlocks the product. Below that, only the saved count changes.
            if (watched.RewardedVideoWatchedAmount() >= watched.cost)
                self->UnlockAndSelect(container, select);
            self->RebuildPage();
        },
        true);
    return false;
}

void SkinStoreController::UnlockAndSelect(const SkinStoreProductContainer& container, bool select) {
    if (!container.SkinData || !container.ProductData || container.ProductData->isDummy) return;
    skinsProvider->UnlockSkin(container.SkinData, false);
    if (select) SelectProduct(container);
}

const SkinStoreProductContainer* SkinStoreController::GetSelectedProductContainer() {
    if (!selectedTab || !skinsProvider) return nullptr;
    // Only the selected tab is searched, so a skin selected in another tab gives null here.
    for (const SkinStoreProductContainer& container : GetProducts(*selectedTab))
        if (container.SkinData && skinsProvider->IsSkinSelected(container.SkinData)) return &container;
    return nullptr;
}

void SkinStoreController::OnTabClicked(const TabData& tab) {
    selectedTab = &tab;
    if (storeUI) storeUI->SetSelectedTab(tab);
}

const TabData* SkinStoreController::GetTab(int index) const {
    return index >= 0 && index < TabsCount() ? &database.tabs[static_cast<size_t>(index)] : nullptr;
}

int SkinStoreController::PagesCount(const TabData& tab) {
    return static_cast<int>(GetProducts(tab).size());
}

const SkinStoreProductContainer* SkinStoreController::GetRandomLockedProduct() {
    const auto isLocked = [](const SkinStoreProductContainer& container) {
        return container.SkinData && !container.ProductData->isDummy && !container.IsUnlocked();
    };
    // A tab in random order among those that have one, then one of its products.
    const auto* tab =
        CoreExtensions::FindRandomOrder(products, [&](const std::vector<SkinStoreProductContainer>& each) {
            // The tab is drawn before the product, so a tab with one locked product enters the
            // draw once, just like a tab with ten.
            return std::ranges::any_of(each, isLocked);
        });
    return tab ? CoreExtensions::FindRandomOrder(*tab, isLocked) : nullptr;
}

const SkinStoreProductContainer* SkinStoreController::GetRandomUnlockedProduct(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TabsCount()) return nullptr;
    return CoreExtensions::FindRandomOrder(
        products[static_cast<size_t>(tabIndex)],
        [](const SkinStoreProductContainer& container) { return container.IsUnlocked(); });
}

const SkinStoreProductContainer* SkinStoreController::GetRandomProduct(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TabsCount()) return nullptr;
    return CoreExtensions::FindRandomOrder(products[static_cast<size_t>(tabIndex)],
                                           [](const SkinStoreProductContainer&) { return true; });
}

void SkinStoreController::RebuildPage() {
    if (storeUI) storeUI->InitStoreUI(false);
}

void SkinStoreController::WhenDestroyed() {
    StoreState& state = Launch::State<StoreState>();
    // If another controller has run `Init` since, the instance is that one and must stay.
    if (state.instance.Get() == this) state.instance = nullptr;
}

} // namespace Corvane::SkinStore
