#pragma once

// The skin store's rules: which products each tab holds, what a purchase costs and what it unlocks.
//
// Invariant: the first product of the first tab of each kind is owned from the first launch, so every
// kind has a skin that can be selected.

#include "framework/skins/skins_controller.h"
#include "screens/skinstore/skin_store_data.h"

#include <vector>

namespace Corvane::SkinStore {

class UISkinStore;

class SkinStoreController final : public Component {
public:
    SkinStoreDatabase database;

    /// Null until `Init`.
    static SkinStoreController* Instance();

    SkinStoreDatabase& Database() { return database; }
    ISkinsProvider* SkinsProvider() const { return skinsProvider; }
    const TabData* SelectedTabData() const { return selectedTab; }
    int TabsCount() const { return static_cast<int>(database.tabs.size()); }
    int CoinsForAdsAmount() const { return database.coinsForAdsAmount; }
    CurrencyType CoinsForAdsCurrency() const { return database.currencyForAds; }

    void Init(ISkinsProvider* provider);

    /// That tab's products, in database order; empty for a tab of another store.
    std::vector<SkinStoreProductContainer>& GetProducts(const TabData& tab);

    /// Selects an unlocked product's skin and rebuilds the page. False for a locked one.
    bool SelectProduct(const SkinStoreProductContainer& container);

    /// True when the product is now owned and selected. A video purchase returns false at once and
    /// counts the video when it has been watched; the last video unlocks and selects it.
    bool BuyProduct(const SkinStoreProductContainer& container, bool select, bool free);
    void UnlockAndSelect(const SkinStoreProductContainer& container, bool select);

    /// The selected tab's product whose skin is selected; null when there is none.
    const SkinStoreProductContainer* GetSelectedProductContainer();

    void OnTabClicked(const TabData& tab);
    const TabData* GetTab(int index) const;
    int PagesCount(const TabData& tab);

    /// A product neither owned nor a placeholder, from a tab picked at random among those with one.
    const SkinStoreProductContainer* GetRandomLockedProduct();
    const SkinStoreProductContainer* GetRandomUnlockedProduct(int tabIndex);
    const SkinStoreProductContainer* GetRandomProduct(int tabIndex);

    void WhenDestroyed() override;

private:
    void RebuildPage();
    void UnlockDefaultProducts();
    int TabIndex(const TabData& tab) const;

    ISkinsProvider* skinsProvider = nullptr;
    const TabData* selectedTab = nullptr;
    /// One list for each tab, in the order of the tabs.
    std::vector<std::vector<SkinStoreProductContainer>> products;
    Ref<UISkinStore> storeUI;
};

} // namespace Corvane::SkinStore
