/*
 * Runs the skin store page: tabs, a 2D or 3D preview of the selected product, and a grid of pooled
 * tiles. The selection lives in SkinStoreController; InitStoreUI reads the selected tab and
 * product from it and rebuilds preview and tiles, while UpdateCurrentPage refreshes the existing
 * tiles in place. Taps on tiles go to the controller and taps on tabs to a delegate, so the page
 * redraws when its own methods are called again. Init has to create the pool and record the
 * panel's resting height before the first show. A counter shared by show and hide keeps an
 * outdated animation from reporting the page as opened.
 */
#include "screens/skinstore/ui_skin_store.h"

#include "framework/audio/audio_controller.h"
#include "framework/currency/currencies_controller.h"
#include "framework/effects/floating_cloud.h"
#include "framework/language/language_utils.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/text/localization.h"
#include "screens/skinstore/skin_preview_3d.h"
#include "screens/skinstore/skin_store_controller.h"

#include <fmt/format.h>

namespace Corvane::SkinStore {
namespace {

constexpr float PREVIEW_FADE_TIME = 0.3f;
// How far above its resting height the panel swings, both on the way in and on the way out.
constexpr float PANEL_OVERSHOOT = 100;
constexpr float PANEL_RISE_TIME = 0.4f;
constexpr float PANEL_SETTLE_TIME = 0.2f;
constexpr float CLOSE_BUTTON_TIME = 0.3f;
constexpr float COINS_FADE_TIME = 0.3f;
// Sets the size of the cloud effect and has no bearing on the payout, which comes from
// CoinsForAdsAmount.
constexpr int COINS_CLOUD_SIZE = 20;
/// Up to this many tiles fit the panel without scrolling.
constexpr int TILES_ON_SCREEN = 6;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

bool IsCoinPrice(const SkinStoreProductData& product) {
    return product.purchaseType == SkinStoreProductData::PurchaseType::InGameCurrency;
}

} // namespace

// --- Tile ---

void UISkinItem::WhenCreated() {
    // Subscribed here and not in Init, because Init runs again whenever the pooled tile is reused,
    // and a second subscription would handle one tap twice.
    if (button) button->onClick.Add(this, &UISkinItem::OnButtonClicked);
    bounce.Init(GetTransform());
}

// Treats every purchase type other than InGameCurrency as paid by video, so a new type would get
// the video price until it is given a case of its own.
bool UISkinItem::IsVideoPrice() const {
    return data.ProductData && !IsCoinPrice(*data.ProductData);
}

// For a video product, cost is a number of videos: 2 watched with a cost of 5 gives "2/5". Reads
// ProductData unchecked, so callers test IsVideoPrice first, which is false on null.
std::string UISkinItem::VideoPriceText() const {
    return fmt::format("{}/{}", data.ProductData->RewardedVideoWatchedAmount(), data.ProductData->cost);
}

// Sets up a tile that may still show its previous product, so each branch sets both the sprite and
// the visibility of the price. ProductData must not be null here, although the other methods
// tolerate it.
void UISkinItem::Init(SkinStoreController& storeController, const SkinStoreProductContainer& container,
                      bool selected) {
    controller = storeController;
    data = container;
    const SkinStoreProductData& product = *container.ProductData;
    // Tested before IsUnlocked, so a dummy keeps its locked sprite and shows no price whatever its
    // unlock state.
    if (product.isDummy) {
        productImage->sprite = Sprite::Load(product.lockedSprite);
        costOutline->SetActive(false);
    } else if (container.IsUnlocked()) {
        productImage->sprite = Sprite::Load(product.openedSprite);
        costOutline->SetActive(false);
    } else {
        productImage->sprite = Sprite::Load(product.lockedSprite);
        costOutline->SetActive(true);
        if (IsVideoPrice()) {
            costBackground->color = rewardedPurchaseTypeBackColor;
            if (auto* page = &UIController::GetPage<UISkinStore>())
                currencyImage->sprite = Sprite::Load(page->AdsIcon());
            costText->SetText(VideoPriceText());
        } else {
            costBackground->color = inGamePurchaseTypeBackColor;
            currencyImage->sprite = CurrenciesController::GetCurrency(product.currency).icon;
            costText->SetText(std::to_string(product.cost));
        }
        // Picks the text colour, which the branches above leave as the previous product had it.
        UpdatePriceText();
    }
    if (const TabData* tab = storeController.SelectedTabData())
        productMaskImage->color = tab->productBackgroundColor;
    // Comes after data is assigned, since whether the button can be pressed is worked out from the
    // product.
    SetSelectedStatus(selected);
}

// Refreshes what can change while the tile is on screen. A video price gets new text because its
// watched count moves; a coin price keeps the text from Init and changes colour with the player's
// balance. Dummies and unlocked products show no price and are left alone.
void UISkinItem::UpdatePriceText() {
    if (!data.ProductData || data.ProductData->isDummy || data.IsUnlocked()) return;
    const SkinStoreProductData& product = *data.ProductData;
    if (IsVideoPrice()) {
        costText->color = availableCostColor;
        costText->SetText(VideoPriceText());
        return;
    }
    costText->color = CurrenciesController::HasAmount(product.currency, product.cost) ? availableCostColor
                                                                                      : notAvailableCostColor;
}

// A tile can be pressed if it holds a real product, is not already selected, and is either
// unlocked, paid by video, or affordable in its currency. An affordable tile therefore stays
// disabled after the balance drops until this runs again, and the same holds the other way round.
void UISkinItem::SetSelectedStatus(bool selected) {
    isSelected = selected;
    const SkinStoreProductData* product = data.ProductData;
    const bool pressable = product && !product->isDummy && !selected &&
                           (data.IsUnlocked() || !IsCoinPrice(*product) ||
                            CurrenciesController::HasAmount(product->currency, product->cost));
    button->interactable = pressable;
    selectionOutlineImage->SetActive(selected);
}

void UISkinItem::OnButtonClicked() {
    if (!controller || !data.ProductData) return;
    PlayButtonSound();
    bounce.Bounce();
    // An unlocked product is selected and a locked one goes to purchase. The tile does not redraw
    // itself; the page does that through UpdateItems or a rebuild.
    if (data.IsUnlocked())
        controller->SelectProduct(data);
    else
        controller->BuyProduct(data, true, false);
}

// --- Grid ---

void UISkinItemsGrid::Init(SkinStoreController& controller,
                           std::vector<SkinStoreProductContainer>& containers, std::string_view selectedId,
                           IPool& pool) {
    // Drops the references from the last build. InitStoreUI has already returned those tiles to
    // the pool, which may hand the same objects out again below.
    storeItemsList.clear();
    const int count = static_cast<int>(containers.size());
    // The parent is taken as the visible view. If it is not a RectTransform the size is zero,
    // which rules out the single row and the centring, leaving the plain two-row layout from the
    // left padding.
    const auto* view = dynamic_cast<const RectTransform*>(GetTransform().Parent());
    const Vector2 viewSize = view ? view->GetRect().Size() : Vector2(0);
    // A tab of a few products shows them in one row of larger tiles across the view's middle, rather than
    // a corner of the two-row grid in an empty card.
    const bool oneRow = count > 0 && count <= ROWS + 1 &&
                        float(count) * cellSize.x + float(count - 1) * spacing.x < viewSize.x;
    const int rows = oneRow ? 1 : ROWS;
    // With two rows this is half the count rounded up: 7 products give 3 + 1 = 4 columns, the last
    // holding one tile.
    const int columns = oneRow ? count : count / ROWS + count % ROWS;
    // The 100 keeps at least 50 free on either side whenever the scale is above 1. With 3 tiles,
    // the default 300 cells and 30 spacing, and a view of 1160 by 700, the width allows (1160 -
    // 100 - 60) / 900 = 1.11 and the height 660 / 300 = 2.2, so the scale is 1.11. The clamp stops
    // tiles from shrinking or from growing past 1.25.
    const float scale = oneRow ? std::clamp(std::min((viewSize.x - 100 - float(count - 1) * spacing.x) /
                                                         (float(count) * cellSize.x),
                                                     (viewSize.y - 2 * paddingTop) / cellSize.y),
                                            1.0f, 1.25f)
                               : 1.0f;
    const Vector2 cell = cellSize * scale;
    // Columns that fill less than the view stand in its middle rather than along its left edge.
    const float used = cell.x * float(columns) + spacing.x * float(std::max(columns - 1, 0));
    const float margins = oneRow ? 0 : paddingLeft + paddingRight;
    // Continuing the example, the used width is 1000 + 60 = 1060, so the row starts at (1160 -
    // 1060) / 2 = 50. Content too wide for the view starts at the padding instead and scrolls.
    const float left = used + margins < viewSize.x ? (viewSize.x - used) / 2 : paddingLeft;
    const float top = oneRow ? (viewSize.y - cell.y) / 2 : paddingTop;
    for (int index = 0; index < count; ++index) {
        GameObject* object = pool.GetPooledObject();
        // The index still advances when the pool yields nothing, so that place stays blank and the
        // later tiles keep their positions.
        if (!object) continue;
        auto& rect = static_cast<RectTransform&>(object->GetTransform());
        rect.SetParent(&GetTransform(), false);
        // Scale and rotation are set on every build, as a reused tile may carry the scale of an
        // earlier one-row layout.
        rect.SetLocalScale(Vector3(scale, scale, 1));
        rect.SetLocalRotation(Quaternion(1, 0, 0, 0));
        // Columns left to right, each filled from the top row down.
        const int column = index / rows;
        // With two rows, index 3 lands in column 1, row 1, the lower tile of the second column.
        const int row = index % rows;
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        // The size stays unscaled because the local scale already enlarges the tile; using the
        // scaled cell here would apply the scale twice. The positions below do use the scaled
        // cell.
        rect.SetSizeDelta(cellSize);
        // Computes the centre of the cell, hence the added half. Y is negated because the anchor
        // is the parent's top left corner and rows run downwards.
        rect.SetAnchoredPosition({left + cell.x * (float(column) + 0.5f) + spacing.x * float(column),
                                  -(top + cell.y * (float(row) + 0.5f) + spacing.y * float(row))});
        // Named after its product, so that a player finds a tile by what it sells.
        object->name = containers[static_cast<size_t>(index)].ProductData->uniqueId;
        auto* item = object->GetComponent<UISkinItem>();
        item->Init(controller, containers[static_cast<size_t>(index)],
                   containers[static_cast<size_t>(index)].ProductData->uniqueId == selectedId);
        storeItemsList.emplace_back(*item);
    }
    auto& own = static_cast<RectTransform&>(GetTransform());
    // The scroll range follows this width, so it covers the last column plus the right padding.
    // The height is left as it was.
    own.SetSizeDelta({std::max(paddingLeft + used + paddingRight, left + used), own.SizeDelta().y});
}

// Reapplies selection, pressability and price to the tiles already built, without touching the
// pool or their positions. A tile's product does not change here; that takes a rebuild.
void UISkinItemsGrid::UpdateItems(std::string_view selectedId) {
    for (const Ref<UISkinItem>& item : storeItemsList) {
        if (!item) continue;
        item->SetSelectedStatus(item->Data().ProductData->uniqueId == selectedId);
        item->UpdatePriceText();
    }
}

// --- Tab ---

void UISkinStoreTab::Init(const TabData& tab, TabData::SimpleTabDelegate onSelected) {
    // Keeps the address, not a copy, so the TabData must outlive the button and stay in place. The
    // page also finds the selected tab by comparing these addresses.
    data = &tab;
    onTabSelected = std::move(onSelected);
    button->onClick.Add(this, [this] {
        if (data && onTabSelected && !isSelected) {
            PlayButtonSound();
            onTabSelected(*data);
        }
    });
    ShowName();
    // The name is resolved at the time it is shown, so it has to be set again after a language
    // change. The subscription captures this and is removed in WhenDestroyed.
    Localization::SelectedLocaleChanged().Add(this, [this](const Locale&) { ShowName(); });
}

void UISkinStoreTab::ShowName() {
    if (data && text) text->SetText(Pellio::LanguageUtils::GetLocaleString(data->name));
}

// Also disables the button of the selected tab, so tapping it cannot trigger another rebuild of
// the same page.
void UISkinStoreTab::SetSelectedStatus(bool selected) {
    isSelected = selected;
    enabledMask->SetActive(selected);
    disabledMask->SetActive(!selected);
    if (data) backImage->color = selected ? data->tabActiveColor : data->tabDisabledColor;
    button->interactable = !selected;
}

void UISkinStoreTab::WhenDestroyed() {
    Localization::SelectedLocaleChanged().Remove(this);
}

// --- Page ---

void UISkinStore::InitTabs(std::vector<TabData>& tabData, TabData::SimpleTabDelegate onTabClicked) {
    // Iterates by reference because the buttons store the address of the element; a loop copy
    // would leave them pointing at a dead object. The vector must not reallocate afterwards.
    for (TabData& tab : tabData) {
        // Inactive tabs get no button and take no share of the width below.
        if (!tab.isActive) continue;
        GameObject& object = tabButtonTemplate.Instantiate(tabContainer);
        object.GetTransform().SetLocalScale(Vector3(1));
        object.SetActive(true);
        object.name = tab.uniqueId;
        auto* button = object.GetComponent<UISkinStoreTab>();
        button->Init(tab, onTabClicked);
        tabs.emplace_back(*button);
        tabsByData[&tab] = *button;
    }
    // The template lays the buttons side by side across the container.
    const float width = tabs.empty() ? 0 : tabContainer->SizeDelta().x / float(tabs.size());
    // A container 1000 wide with 4 tabs gives each a share of 250: buttons are 234 wide, leaving
    // gaps of 16, with centres at 125, 375, 625 and 875 from the left edge.
    for (size_t index = 0; index < tabs.size(); ++index) {
        auto& rect = static_cast<RectTransform&>(tabs[index]->GetTransform());
        rect.SetAnchorMin({0, 0.5f});
        rect.SetAnchorMax({0, 0.5f});
        rect.SetSizeDelta({width - 16, rect.SizeDelta().y});
        rect.SetAnchoredPosition({width * (float(index) + 0.5f), 0});
    }
}

void UISkinStore::Init() {
    // Read before any animation moves the panel. Taken later, it could capture a height from the
    // middle of a slide, and both animations use it as their target.
    panelRestingY = productsPanel->AnchoredPosition().y;
    storeItemPool =
        std::make_unique<PoolGeneric<UISkinItem>>(itemTemplate, STORE_ITEM_POOL_NAME, &GetTransform());
    storeItemPool->Init();
    if (SkinStoreController* controller = SkinStoreController::Instance())
        coinsForAdsCurrency = controller->CoinsForAdsCurrency();
    UpdateCoinsForAdsText();
    coinsPanel->Init();
    NotchSaveArea::RegisterRectTransform(safeAreaRectTransform);
    Localization::SelectedLocaleChanged().Add(this, [this](const Locale&) { UpdateCoinsForAdsText(); });
    closeButton->onClick.Add(this, &UISkinStore::CloseButton);
    coinsForAdsButton->onClick.Add(this, &UISkinStore::GetCoinsForAdsButton);
}

// Puts the localised word on the first line and the amount on the second. Runs again on a language
// change; the amount is 0 while there is no controller.
void UISkinStore::UpdateCoinsForAdsText() {
    const SkinStoreController* controller = SkinStoreController::Instance();
    coinsForAdsText->SetText(fmt::format("{}\n{}", Pellio::LanguageUtils::GetLocaleString("GET"),
                                         controller ? controller->CoinsForAdsAmount() : 0));
}

// The argument is ignored: the selected tab is read from the controller, which must have switched
// before this call. Tabs are marked first because InitStoreUI returns early when the pool does not
// exist yet.
void UISkinStore::SetSelectedTab(const TabData&) {
    UpdateTabs();
    InitStoreUI(true);
}

void UISkinStore::UpdateTabs() {
    const SkinStoreController* controller = SkinStoreController::Instance();
    const TabData* selected = controller ? controller->SelectedTabData() : nullptr;
    for (const Ref<UISkinStoreTab>& tab : tabs)
        if (tab) tab->SetSelectedStatus(tab->Data() == selected);
}

std::string UISkinStore::SelectedId() const {
    return selectedProductContainer ? selectedProductContainer->ProductData->uniqueId : std::string();
}

// Destroys the whole stage object and not just its SkinPreview3D component. Can be called when
// there is no preview.
void UISkinStore::DestroyPreview() {
    if (currentPreview) Destroy(currentPreview->Object());
    currentPreview = nullptr;
}

void UISkinStore::InitStoreUI(bool resetScroll) {
    SkinStoreController* controller = SkinStoreController::Instance();
    if (!controller || !storeItemPool) return;
    // Must precede the grid's Init, which takes its tiles from this same pool.
    storeItemPool->ReturnToPoolEverything();
    // Points at a container the controller owns, so it is fetched anew on each rebuild. It is null
    // when nothing is selected.
    selectedProductContainer = controller->GetSelectedProductContainer();
    const TabData* tab = controller->SelectedTabData();
    if (!tab) return;

    if (tab->previewType == PreviewType::Preview_3D) {
        preview3DRawImage->Object().SetActive(true);
        backgroundImage->Object().SetActive(false);
        preview2DImage->Object().SetActive(false);
        // Removes the old stage before a new one is made, so that two previews never stand side by
        // side.
        DestroyPreview();
        if (tab->previewPrefab) {
            GameObject& stage = tab->previewPrefab.Instantiate();
            if (auto* preview = stage.GetComponent<SkinPreview3D>()) {
                currentPreview = *preview;
                // The preview is initialised before the product is spawned in it and before its
                // texture is handed to the image.
                preview->Init();
                if (selectedProductContainer) preview->SpawnProduct(*selectedProductContainer->ProductData);
                preview3DRawImage->texture = preview->Texture();
            }
        }
    } else {
        DestroyPreview();
        preview3DRawImage->Object().SetActive(false);
        backgroundImage->Object().SetActive(true);
        preview2DImage->Object().SetActive(true);
    }
    // Set for both preview types; on a 3D tab the image object is inactive, so it does not show.
    preview2DImage->sprite = selectedProductContainer
                                 ? Sprite::Load(selectedProductContainer->ProductData->Preview2DSprite())
                                 : nullptr;
    backgroundImage->color = tab->backgroundColor;
    backgroundImage->sprite = tab->backgroundImage.empty() ? nullptr : Sprite::Load(tab->backgroundImage);

    itemsGrid->Init(*controller, controller->GetProducts(*tab), SelectedId(), *storeItemPool);
    // Returns to the first column when the tab changes or the page opens. Callers that rebuild in
    // place pass false to keep the player's position.
    if (resetScroll) {
        productsScroll->SetHorizontalNormalizedPosition(0);
        productsScroll->SetVerticalNormalizedPosition(1);
    }
    UpdateCurrentPage(true);
    UpdateTabs();
}

// With redraw false, the tiles are left as they are and just the panel colours and scroll controls
// are updated.
void UISkinStore::UpdateCurrentPage(bool redraw) {
    SkinStoreController* controller = SkinStoreController::Instance();
    const TabData* tab = controller ? controller->SelectedTabData() : nullptr;
    if (!tab) return;
    const int count = controller->PagesCount(*tab);
    if (redraw) itemsGrid->UpdateItems(SelectedId());
    productsPanelBackground->color = tab->panelColor;
    scrollFadeImage->color = tab->panelColor;
    // PagesCount is used here as a number of tiles: 6 fill three columns of two rows, so scrolling
    // starts at the seventh.
    const bool scrolls = count > TILES_ON_SCREEN;
    productsScroll->horizontal = scrolls;
    horizontalScrollbar->Object().SetActive(scrolls);
    scrollFadeImage->Object().SetActive(scrolls);
    // One step for each position the three visible columns can take. With 9 tiles there are 5
    // columns, so 3 positions: 3 / 2 + 1 + 1 = 3. The value matters just while the bar is shown.
    horizontalScrollbar->numberOfSteps = (count - TILES_ON_SCREEN) / 2 + 1 + count % 2;
}

void UISkinStore::PlayShowAnimation() {
    // Marks completions from earlier animations as outdated; they compare their own copy with this
    // counter.
    ++showing;
    // Hides at once first, so the fade starts from nothing even if an earlier fade was cut short.
    previewFade.Hide(0, 0, true);
    previewFade.Show(PREVIEW_FADE_TIME);
    InitStoreUI(true);

    KillActive(panelTween);
    // Starts below the screen. With a resting height of 0 the panel goes from -2000 up to 100 in
    // 0.4 seconds, then back to 0 in 0.2.
    productsPanel->SetAnchoredPosition({productsPanel->AnchoredPosition().x, PANEL_BOTTOM_OFFSET_Y});
    const float x = productsPanel->AnchoredPosition().x;
    const int thisShowing = showing;
    panelTween = DOAnchoredPosition(Ref<Component>(productsPanel),
                                    Vector2(x, panelRestingY + PANEL_OVERSHOOT), PANEL_RISE_TIME)
                     ->SetEasing(Ease::Type::SineInOut)
                     ->OnComplete(this, [this, x, thisShowing] {
                         // Stored in the same handle as the first leg, so KillActive can stop the
                         // panel in either half of the movement.
                         panelTween = DOAnchoredPosition(Ref<Component>(productsPanel),
                                                         Vector2(x, panelRestingY), PANEL_SETTLE_TIME)
                                          ->SetEasing(Ease::Type::SineInOut)
                                          ->OnComplete(this, [this, thisShowing] {
                                              // The page counts as opened once the panel has
                                              // settled, and not if it was hidden or shown again
                                              // meanwhile.
                                              if (thisShowing == showing) UIController::OnPageOpened(*this);
                                          });
                     });

    KillActive(closeTween);
    closeButton->GetTransform().SetLocalScale(Vector3(0));
    closeTween =
        DOScale(Ref<Component>(closeButton), 1.0f, CLOSE_BUTTON_TIME)->SetEasing(Ease::Type::SineOut);

    const Pellio::AdsSettings* ads = Pellio::AdsManager::Settings();
    // Without ad settings, or with rewarded videos disabled, the button is hidden, since it would
    // have nothing to play.
    const bool videos = ads && ads->rewardedVideoType != Pellio::AdProvider::Disable;
    coinsForAdsButton->Object().SetActive(videos);
    coinsForAdsButton->interactable = true;
    coinsForAdsCurrencyImage->sprite = CurrenciesController::GetCurrency(coinsForAdsCurrency).icon;
    coinsPanelFade.Show(COINS_FADE_TIME);
}

void UISkinStore::PlayHideAnimation() {
    // Keeps a show animation that is still running from reporting the page as opened after it was
    // closed.
    ++showing;
    KillActive(closeTween);
    closeTween = DOScale(Ref<Component>(closeButton), 0.0f, CLOSE_BUTTON_TIME)->SetEasing(Ease::Type::SineIn);
    DestroyPreview();
    previewFade.Hide(PREVIEW_FADE_TIME);

    KillActive(panelTween);
    const float x = productsPanel->AnchoredPosition().x;
    // The entrance in reverse: up by the overshoot, then down out of view. It starts from wherever
    // the panel is, so closing halfway through the entrance does not make it jump.
    panelTween = DOAnchoredPosition(Ref<Component>(productsPanel),
                                    Vector2(x, panelRestingY + PANEL_OVERSHOOT), PANEL_SETTLE_TIME)
                     ->SetEasing(Ease::Type::SineInOut)
                     ->OnComplete(this, [this, x] {
                         panelTween = DOAnchoredPosition(Ref<Component>(productsPanel),
                                                         Vector2(x, PANEL_BOTTOM_OFFSET_Y), PANEL_RISE_TIME)
                                          ->SetEasing(Ease::Type::SineInOut);
                     });
    // Reported before the slide ends, so that the page below comes back at once.
    UIController::OnPageClosed(*this);
    coinsPanelFade.Hide(COINS_FADE_TIME);
}

void UISkinStore::CloseButton() {
    if (!IsPageDisplayed()) return;
    PlayButtonSound();
    UIController::HidePage<UISkinStore>();
}

void UISkinStore::GetCoinsForAdsButton() {
    if (!coinsForAdsButton->interactable) return;
    // Acts as a lock from the press until the video is refused or the coins have landed, so a
    // second press cannot start another video.
    coinsForAdsButton->interactable = false;
    Pellio::AdsManager::ShowRewardBasedVideo(
        [self = Ref<UISkinStore>(*this)](bool rewarded) {
            // The page may be destroyed while the video plays, so the callback holds a Ref and
            // checks it, here and again when the cloud ends.
            if (!self) return;
            if (!rewarded) {
                self->coinsForAdsButton->interactable = true;
                return;
            }
            const CurrencyType currency = self->coinsForAdsCurrency;
            FloatingCloud::SpawnCurrency(
                EnumName(currency), Ref<RectTransform>(self->coinsForAdsText->GetRectTransform()),
                Ref<RectTransform>(self->coinsPanel->icon->GetRectTransform()), COINS_CLOUD_SIZE, {},
                [self, currency] {
                    if (!self) return;
                    // The coins are added when the cloud arrives, not when the video ends. The
                    // redraw has to follow the payment, so that tiles the player can now afford
                    // become pressable.
                    if (const SkinStoreController* controller = SkinStoreController::Instance())
                        CurrenciesController::Add(currency, controller->CoinsForAdsAmount());
                    self->UpdateCurrentPage(true);
                    self->coinsForAdsButton->interactable = true;
                });
        },
        true);
}

void UISkinStore::WhenDestroyed() {
    // The 3D stage is created without a parent, so it does not go away with the page and must be
    // destroyed explicitly.
    DestroyPreview();
    // The pool is null if the page was never initialised.
    if (storeItemPool) PoolManager::DestroyPool(storeItemPool.get());
    Localization::SelectedLocaleChanged().Remove(this);
}

} // namespace Corvane::SkinStore
