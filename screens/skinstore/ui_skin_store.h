#pragma once

// The skin store's page: a tab for each kind of skin, a preview of the selected skin over a panel of
// product tiles, and a button that pays coins for a video.
//
// Invariant: every rebuild returns all tiles to the pool first, so a tile shows exactly one product of
// the tab now selected.

#include "framework/currency/currency_ui_panel_simple.h"
#include "framework/pools/pool.h"
#include "framework/tween/bounces.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/scrollbar.h"
#include "platform/ui/image.h"
#include "screens/skinstore/skin_store_data.h"

#include <map>
#include <memory>

namespace Corvane::SkinStore {

class SkinStoreController;
class SkinPreview3D;

/// One product tile.
class UISkinItem final : public Component {
public:
    Ref<Button> button;
    Ref<Image> productImage;
    Ref<Image> productMaskImage;
    Ref<GameObject> costOutline;
    Ref<Image> costBackground;
    Ref<Image> currencyImage;
    Ref<Text> costText;
    Color inGamePurchaseTypeBackColor = Color::White();
    Color rewardedPurchaseTypeBackColor = Color::White();
    Color availableCostColor = Color::White();
    Color notAvailableCostColor = Color::White();
    Ref<GameObject> selectionOutlineImage;
    SimpleBounce bounce;

    SkinStoreController* Controller() const { return controller; }
    const SkinStoreProductContainer& Data() const { return data; }
    bool IsSelected() const { return isSelected; }

    void Init(SkinStoreController& storeController, const SkinStoreProductContainer& container,
              bool selected);
    void UpdatePriceText();
    void SetSelectedStatus(bool selected);
    void OnButtonClicked();

    void WhenCreated() override;

private:
    bool IsVideoPrice() const;
    std::string VideoPriceText() const;

    Ref<SkinStoreController> controller;
    SkinStoreProductContainer data;
    bool isSelected = false;
};

/// The tiles of the selected tab, in two rows that scroll sideways.
class UISkinItemsGrid final : public Component {
public:
    static constexpr int ROWS = 2;
    Vector2 cellSize{300, 300};
    Vector2 spacing{30, 30};
    float paddingLeft = 40;
    float paddingRight = 40;
    float paddingTop = 20;

    const std::vector<Ref<UISkinItem>>& StoreItemsList() const { return storeItemsList; }

    void Init(SkinStoreController& controller, std::vector<SkinStoreProductContainer>& containers,
              std::string_view selectedId, IPool& pool);
    void UpdateItems(std::string_view selectedId);

private:
    std::vector<Ref<UISkinItem>> storeItemsList;
};

/// One tab button.
class UISkinStoreTab final : public Component {
public:
    Ref<Button> button;
    Ref<Text> text;
    Ref<GameObject> enabledMask;
    Ref<GameObject> disabledMask;
    Ref<Image> backImage;

    const TabData* Data() const { return data; }
    bool IsSelected() const { return isSelected; }

    void Init(const TabData& tab, TabData::SimpleTabDelegate onTabSelected);
    void SetSelectedStatus(bool selected);

    void WhenDestroyed() override;

private:
    void ShowName();

    const TabData* data = nullptr;
    TabData::SimpleTabDelegate onTabSelected;
    bool isSelected = false;
};

class UISkinStore final : public UIPage {
public:
    static constexpr float PANEL_BOTTOM_OFFSET_Y = -2000;
    static constexpr char STORE_ITEM_POOL_NAME[] = "StoreItem";

    Prefab tabButtonTemplate; ///< Carries a `UISkinStoreTab`.
    Ref<RectTransform> tabContainer;
    Ref<RectTransform> productsPanel;
    Ref<Image> productsPanelBackground;
    Ref<ScrollRect> productsScroll;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Image> scrollFadeImage;
    Ref<UISkinItemsGrid> itemsGrid;
    Prefab itemTemplate; ///< Carries a `UISkinItem`.
    std::string adsIcon;
    UIFadeAnimation previewFade;
    Ref<Image> backgroundImage;
    Ref<Image> preview2DImage;
    Ref<RawImage> preview3DRawImage;
    Ref<Button> closeButton;
    Ref<CurrencyUIPanelSimple> coinsPanel;
    UIFadeAnimation coinsPanelFade;
    Ref<Button> coinsForAdsButton;
    Ref<Text> coinsForAdsText;
    Ref<Image> coinsForAdsCurrencyImage;
    Ref<RectTransform> safeAreaRectTransform;

    const std::string& AdsIcon() const { return adsIcon; }
    const SkinStoreProductContainer* SelectedProductContainer() const { return selectedProductContainer; }

    /// Is called by the store's controller before the page is initialised.
    void InitTabs(std::vector<TabData>& tabs, TabData::SimpleTabDelegate onTabClicked);
    void SetSelectedTab(const TabData& tab);

    /// Returns every tile, and builds the preview and the tiles of the selected tab.
    void InitStoreUI(bool resetScroll);
    void UpdateCurrentPage(bool redraw);

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void CloseButton();
    void GetCoinsForAdsButton();

    void WhenDestroyed() override;

private:
    void UpdateTabs();
    void UpdateCoinsForAdsText();
    void DestroyPreview();
    std::string SelectedId() const;

    std::vector<Ref<UISkinStoreTab>> tabs;
    std::map<const TabData*, Ref<UISkinStoreTab>> tabsByData;
    std::unique_ptr<PoolGeneric<UISkinItem>> storeItemPool;
    float panelRestingY = 0;
    const SkinStoreProductContainer* selectedProductContainer = nullptr;
    CurrencyType coinsForAdsCurrency = CurrencyType::Coins;
    Ref<SkinPreview3D> currentPreview;
    TweenHandle panelTween;
    TweenHandle closeTween;
    int showing = 0;
};

} // namespace Corvane::SkinStore
