#include "scenes/pages/game_pages.h"
#include "scenes/pages/pages.h"
#include "scenes/pages/tab_bar.h"
#include "scenes/skinstore/skin_store.h"
#include "screens/skinstore/ui_skin_store.h"

#include "platform/ui/canvas.h"

namespace Scenes {
namespace {

using Corvane::SkinStore::UISkinItem;
using Corvane::SkinStore::UISkinItemsGrid;
using Corvane::SkinStore::UISkinStore;
using Corvane::SkinStore::UISkinStoreTab;

constexpr float PANEL_HEIGHT = 900;
constexpr float TAB_ROW_HEIGHT = 130;
constexpr float TILE_SIZE = 270;
/// How far in from the panel's sides the card's frame ends: the card overhangs by 20 and its frame is 32.
constexpr float CARD_RIM = 12;
/// From the safe area's top to the foot of the title row's tallest piece, the close button.
constexpr float TITLE_ROW_FOOT = 164;

/// A product tile: the skin's picture on a coloured mask, a price tag over its foot, and a ring for the
/// selected one. It is named after nothing: the page names each tile after its product.
Prefab StoreItemTemplate() {
    return Prefab(
        "Store item",
        [](GameObject& object) {
            auto& root = static_cast<RectTransform&>(object.GetTransform());
            root.SetSizeDelta({TILE_SIZE, TILE_SIZE});
            auto& item = object.AddComponent<UISkinItem>();

            Image& back = Panel(root, "ui/tile", Fill());
            back.raycastTarget = true;
            item.button = object.AddComponent<Button>();
            // The ring marks the selected tile and the price's colour an unaffordable one: no grey veil.
            item.button->disabledTint = Color::White();
            item.productMaskImage = Panel(root, "ui/rounded", Fill({18, 18, 18, 18}));
            item.productImage = Picture(root, "skins/bus_open_top", {.size = {240, 240}, .at = {0, 26}});

            RectTransform& cost =
                Node(root, "Price", {.size = {230, 76}, .anchor = Anchor::BOTTOM, .at = {0, 36}});
            item.costOutline = cost.Object();
            item.costBackground = Panel(cost, "ui/pill", Fill());
            item.currencyImage =
                Picture(cost, "icons/coin", {.size = {64, 64}, .anchor = Anchor::LEFT, .at = {40, 0}});
            item.costText =
                Label(cost, {"0"}, 44, {.size = {150, 64}, .anchor = Anchor::RIGHT, .at = {-82, 0}});
            item.inGamePurchaseTypeBackColor = Color::Hex(0x2B2350);
            item.rewardedPurchaseTypeBackColor = Color::Hex(0x994DE6);
            item.availableCostColor = Color::White();
            item.notAvailableCostColor = Color::Hex(0xFF8A80);

            Image& ring = Panel(root, "ui/rounded_outline", Fill({-8, -8, -8, -8}));
            ring.color = Palette::GOLD;
            item.selectionOutlineImage = ring.Object();
            Picture(ring, "icons/check", {.size = {80, 80}, .anchor = Anchor::TOP_RIGHT, .at = {-24, -24}});
        },
        &GameObject::Create<RectTransform>);
}

Prefab TabTemplate() {
    return Prefab(
        "Tab",
        [](GameObject& object) {
            auto& root = static_cast<RectTransform&>(object.GetTransform());
            root.SetSizeDelta({280, 110});
            auto& tab = object.AddComponent<UISkinStoreTab>();
            tab.backImage = Panel(root, "ui/rounded", Fill());
            tab.backImage->raycastTarget = true;
            tab.button = object.AddComponent<Button>();
            // The selected tab cannot be pressed again, but it is the bright one, not a greyed one.
            tab.button->disabledTint = Color::White();
            RectTransform& on = Node(root, "Selected");
            Panel(on, "ui/rounded", {.size = {120, 10}, .anchor = Anchor::BOTTOM, .at = {0, 14}}).color =
                Palette::INK;
            tab.enabledMask = on.Object();
            RectTransform& off = Node(root, "Unselected");
            Panel(off, "ui/rounded", Fill({8, 8, 8, 8})).color = Color::White().WithAlpha(0.3f);
            tab.disabledMask = off.Object();
            tab.text = Label(root, {""}, 50, Fill({20, 10, 20, 16}));
        },
        &GameObject::Create<RectTransform>);
}

} // namespace

void SkinStorePage(const Component& mainCanvas) {
    RectTransform& root = PageRoot(mainCanvas, "Skin store page");
    auto& page = root.Object().AddComponent<UISkinStore>();
    // Not a home page: an interstitial or a promotion over the store would cut into a purchase.
    page.tab = SKINS_TAB;
    page.coversBoard = true;
    page.tabButtonTemplate = TabTemplate();
    page.itemTemplate = StoreItemTemplate();
    page.adsIcon = "icons/video";

    // The preview fills the screen behind everything else; the 3D stage draws into the raw image.
    RectTransform& preview = Node(root, "Preview");
    page.previewFade = UIFadeAnimation(Ref<Component>(preview));
    // An opaque ground in the tab's colour, so that the level map behind the page neither shows through
    // nor takes its presses, with the page pattern over it.
    Image& background = Node(preview, "Backdrop").Object().AddComponent<Image>();
    background.raycastTarget = true;
    page.backgroundImage = background;
    Backdrop(background, "ui/page_pattern");
    RectTransform& raw = Node(preview, "Preview 3D");
    auto& rawImage = raw.Object().AddComponent<RawImage>();
    rawImage.raycastTarget = true;
    page.preview3DRawImage = rawImage;

    RectTransform& safe = Node(root, "Safe area");
    page.safeAreaRectTransform = safe;

    CurrencyUIPanelSimple& coins =
        CoinCounter(safe, {.size = {280, 84}, .anchor = Anchor::TOP_LEFT, .at = {210, -96}}, true);
    page.coinsPanel = coins;
    page.coinsPanelFade = UIFadeAnimation(Ref<Component>(coins));
    page.closeButton = IconButton(safe, "Close", "icons/close", ButtonStyle::Danger,
                                  {.size = {128, 128}, .anchor = Anchor::TOP_RIGHT, .at = {-100, -100}});
    // Narrow enough to stay clear of the coin counter's plus button, so a long name shrinks instead.
    Label(safe, Key("Skins"), 80, {.size = {200, 110}, .anchor = Anchor::TOP, .at = {0, -100}});

    // The preview sits in the middle of the space between the title row and the panel's resting top, at
    // every screen shape; the 3D stage's camera aims at the 2D picture's place, so both show in one spot.
    RectTransform& aboveTabBar = AboveTabBar(safe);
    RectTransform& spot = Node(aboveTabBar, "Preview spot", Fill({0, TITLE_ROW_FOOT, 0, PANEL_HEIGHT}));
    page.preview2DImage = Picture(spot, "skins/environment_town", {.size = {560, 440}});

    // The panel rises from below the screen and rests on the tab bar.
    RectTransform& panel = Node(
        aboveTabBar, "Products panel",
        {.size = {0, PANEL_HEIGHT}, .anchor = Anchor::BOTTOM, .at = {0, PANEL_HEIGHT / 2}, .stretchX = true});
    page.productsPanel = panel;
    Image& panelBack = Panel(panel, "ui/card", Fill({-20, 0, -20, -40}));
    panelBack.raycastTarget = true;
    page.productsPanelBackground = panelBack;

    page.coinsForAdsButton = IconTextButton(
        panel, "Coins for video", "icons/video", {""}, ButtonStyle::Offer,
        {.size = {290, 124}, .anchor = Anchor::TOP_RIGHT, .at = {-180, -TAB_ROW_HEIGHT / 2 - 40}});
    page.coinsForAdsText = *page.coinsForAdsButton->Object().GetComponentInChildren<Text>();
    page.coinsForAdsCurrencyImage =
        Picture(*page.coinsForAdsButton, "icons/coin",
                {.size = {60, 60}, .anchor = Anchor::TOP_RIGHT, .at = {-10, -10}});

    page.tabContainer = Node(
        panel, "Tabs",
        {.size = {600, TAB_ROW_HEIGHT}, .anchor = Anchor::TOP_LEFT, .at = {340, -TAB_ROW_HEIGHT / 2 - 40}});

    // Inside the card's frame, so that tiles scroll under its rim and never over it.
    RectTransform& view = Node(panel, "Products", Fill({CARD_RIM, TAB_ROW_HEIGHT + 60, CARD_RIM, 110}));
    view.Object().AddComponent<RectMask>();
    auto& scroll = view.Object().AddComponent<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    RectTransform& content =
        Node(view, "Grid", {.size = {1080, 0}, .anchor = Anchor::TOP_LEFT, .stretchY = true});
    content.SetPivot({0, 1});
    scroll.content = content;
    page.productsScroll = scroll;
    auto& grid = content.Object().AddComponent<UISkinItemsGrid>();
    grid.cellSize = {TILE_SIZE, TILE_SIZE};
    grid.paddingLeft = grid.paddingRight = (1080 - 2 * CARD_RIM - 3 * TILE_SIZE - 2 * grid.spacing.x) / 2;
    page.itemsGrid = grid;

    // The next column fades into the card at the view's right edge: a hint that the tiles scroll on.
    Image& fade = Panel(view, "ui/fade_side",
                        {.size = {140, 0}, .anchor = Anchor::RIGHT, .at = {-70, 0}, .stretchY = true});
    page.scrollFadeImage = fade;

    RectTransform& bar =
        Node(panel, "Scrollbar", {.size = {700, 26}, .anchor = Anchor::BOTTOM, .at = {0, 70}});
    Panel(bar, "ui/bar_track", Fill());
    auto& scrollbar = bar.Object().AddComponent<Scrollbar>();
    RectTransform& handle = Node(bar, "Handle");
    Panel(handle, "ui/bar_fill", Fill());
    scrollbar.handleRect = handle;
    scroll.horizontalScrollbar = scrollbar;
    page.horizontalScrollbar = scrollbar;
}

} // namespace Scenes
