/*
 * Builds the store page: a header with title, coin counter and close button over a scrolling
 * column of offers. StorePage is the way in; it sets up the page and its list, then calls one
 * builder for each offer or row. A pack builder makes the card, puts the product key and reward
 * components on the card's node, and hands those components references to the labels and pictures
 * they drive. Most labels start blank, since this code decides places and pictures while prices
 * and pack contents are not written here. Product keys must be set before buy buttons are made,
 * because the button's name is read from the holder.
 */
#include "scenes/store/store_page.h"
#include "framework/language/language_utils.h"

#include "framework/rewards/currency_reward.h"
#include "monetisation/shop/shop_database.h"
#include "monetisation/shop/shop_rewards_holder.h"
#include "platform/text/localized_text.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/layout/layout_group.h"
#include "scenes/pages/pages.h"
#include "scenes/pages/tab_bar.h"
#include "scenes/store/store_parts.h"
#include "screens/store/timer_rewards_holder.h"
#include "screens/store/ui_store.h"

#include <fmt/format.h>

namespace Scenes {
namespace {

constexpr Vector2 BOTTOM_LEFT{0, 0};
constexpr Vector2 BOTTOM_RIGHT{1, 0};
constexpr float LIST_WIDTH = 1000;
constexpr float HEADER_HEIGHT = 300;
constexpr Vector2 BUY_SIZE{330, 150};
constexpr int FREE_COINS = 50;
// Four hours, counted in minutes as the timer holder's field expects.
constexpr int FREE_COINS_MINUTES = 240;
constexpr int VIDEO_COINS = 150;

/// A label whose text is a string table entry with named placeholders.
LocalizedText& ArgumentLabel(const Component& parent, std::string key, float fontSize, const Place& place,
                             LabelStyle style = LabelStyle::Outlined) {
    // The label must be built from a Key, not plain words: the next step dereferences the
    // LocalizedText that such a label carries.
    Text& text = Label(parent, Key(std::move(key)), fontSize, place, style);
    return *text.Object().GetComponent<LocalizedText>();
}

/// One offer of the list: a node of the list's width that carries the offer's components, and its card.
struct Offer {
    // Both members are references into the page's tree, so an Offer owns nothing and is only a
    // handle to pass between the builders. Components go on the node, visible pieces on the card.
    RectTransform& node;
    Image& card;
};

// The card starts 40 below the node's top, so a node 620 high carries a card 580 high. Offsets
// given from the card's middle, such as TILES_Y and STRIP_Y, are measured from that shorter box
// and not from the node.
Offer OfferCard(const Component& content, std::string name, Vector2 size, const Words& title) {
    RectTransform& node = Node(content, std::move(name), {.size = size});
    Image& card = Card(node, Fill({0, 40, 0, 0}));
    Title(card, title);
    return {node, card};
}

// The holder goes on the node, the same object that the reward builders add their components to,
// so an offer's holder and rewards stay together.
template <class Holder>
Holder& AddHolder(const Offer& offer) {
    return offer.node.Object().AddComponent<Holder>();
}

// Call this before BuyButton, which reads productKey from the holder it is given.
ShopRewardsHolder& Pack(const Offer& offer, ProductKeyType key) {
    auto& holder = AddHolder<ShopRewardsHolder>(offer);
    holder.productKey = key;
    return holder;
}

// Every pack card has one plan: the ribbon, the pack's picture on the left with its contents in tiles
// beside it, and along the bottom who bought it and the price.
constexpr float PACK_HEIGHT = 620;
// The picture is 260 wide, so it covers -460 to -200 from the card's middle and ends 17 short of
// the first tile at TILES_LEFT.
constexpr float PICTURE_X = -330;
constexpr float TILES_Y = 20;
// The buy button is 150 high, so on this line it covers -240 to -90, clear of the tiles, whose
// lower edge is at 20 - 68 = -48.
constexpr float STRIP_Y = -165;
constexpr float TILE = 136;
constexpr float WIDE_TILE = 180;
constexpr float GAP = 16;
/// The first tile's left edge; four tiles end just inside the card's frame.
constexpr float TILES_LEFT = -183;

// Gives the centre of a power-up tile, as Place positions pieces by their middle. After a wide
// tile the first left edge is -183 + 180 + 16 = 13, so the centres are 81, 233 and 385 and the
// last tile ends at 453. Without one the row starts 40 further in than TILES_LEFT, with centres at
// -75, 77 and 229.
float PowerTileX(int index, bool afterWideTile) {
    const float first = afterWideTile ? TILES_LEFT + WIDE_TILE + GAP : TILES_LEFT + 40;
    return first + TILE / 2 + static_cast<float>(index) * (TILE + GAP);
}

/// A red starburst on the card's top left corner that reads the pack's discount.
void DiscountTag(const Offer& offer, ShopRewardsHolder& holder) {
    // The centre is 40 in from the card's left edge and 10 above its top, so the star hangs 45
    // past the side and 95 above the card.
    Image& tag =
        Picture(offer.card, "ui/tag", {.size = {170, 170}, .anchor = Anchor::TOP_LEFT, .at = {40, 10}});
    holder.discountStringEvent = ArgumentLabel(tag, "Shop_discount", 50, Fill(Insets::All(30)));
}

void PackPicture(const Offer& offer, std::string_view sprite) {
    Picture(offer.card, sprite, {.size = {260, 260}, .at = {PICTURE_X, TILES_Y + 10}});
}

/// How many players bought it, along the bottom strip.
void BoughtLabel(const Offer& offer, ShopRewardsHolder& holder, float x, float width) {
    // Ink style, as this text lies straight on the card. Callers choose x and width so that the
    // label ends at 100, short of the buy button's left edge at 125.
    holder.purchaseCountDescriptionText = ArgumentLabel(
        offer.card, "Shop_bought", 36, {.size = {width, 60}, .at = {x, STRIP_Y}}, LabelStyle::Ink);
}

/// A tile of coins: the pile, and the amount over its lower edge.
void CoinsTile(const Offer& offer, std::string_view sprite) {
    auto& reward = offer.node.Object().AddComponent<CoinsReward>();
    // Covers -183 to -3; with the gap, the first power-up tile then starts at 13. PowerTiles must
    // be told of this tile through afterWideTile, or its row would be laid over it.
    Image& tile = Panel(offer.card, "ui/power_up",
                        {.size = {WIDE_TILE, TILE}, .at = {TILES_LEFT + WIDE_TILE / 2, TILES_Y}});
    tile.Object().name = "Coins reward";
    CoinsRewardData entry;
    // The picture stops 44 above the tile's foot while the amount reaches up to 54, which makes
    // the two overlap by 10.
    entry.currencyImage = Picture(tile, sprite, Fill({18, 12, 18, 44}));
    entry.amountText =
        Label(tile, {}, 50, {.size = {WIDE_TILE - 20, 60}, .anchor = Anchor::BOTTOM, .at = {0, 24}});
    entry.formatTheNumber = true;
    reward.coinsRewards.push_back(entry);
}

/// The three power-ups in tiles, each with its count, and a "+N" that rises from it once bought.
void PowerTiles(const Offer& offer, bool afterWideTile) {
    // One BoosterReward serves all three tiles. Its entries are added from left to right, so the
    // order in rewardDatas is the order on the card.
    auto& reward = offer.node.Object().AddComponent<BoosterReward>();
    for (int i = 0; i < 3; ++i) {
        Image& tile = Panel(offer.card, "ui/power_up",
                            {.size = Vector2(TILE), .at = {PowerTileX(i, afterWideTile), TILES_Y}});
        BoosterRewardData entry;
        entry.iconImage = Picture(tile, "icons/undo", Fill({24, 18, 24, 30}));
        entry.amountText = Label(tile, {}, 46, {.size = {90, 56}, .anchor = BOTTOM_RIGHT, .at = {-34, 20}});
        Text& floating = Label(tile, {}, 58, {.size = {150, 70}, .anchor = Anchor::TOP, .at = {0, 30}});
        // Hidden from the start, so the blank label does not show before a purchase.
        floating.Object().SetActive(false);
        entry.purchaseFloatingText = floating;
        reward.rewardDatas.push_back(entry);
    }
}

// The default place suits the full-width pack cards: 125 to 455 across, on the bottom strip.
// CoinRow passes its own place because its cards are narrower.
void BuyButton(const Offer& offer, ShopRewardsHolder& holder,
               const Place& place = {.size = BUY_SIZE, .at = {290, STRIP_Y}}) {
    holder.purchaseButton =
        PurchaseButton(offer.card, fmt::format("Buy {}", EnumName(holder.productKey)), place);
}

void TodaysBundle(const Component& content) {
    const Offer offer =
        OfferCard(content, "Todays bundle", {LIST_WIDTH, PACK_HEIGHT}, Key("Shop_todays_bundle"));
    ShopRewardsHolder& holder = Pack(offer, ProductKeyType::TodaysPack);
    DiscountTag(offer, holder);
    PackPicture(offer, "shop/pack_today");
    CoinsTile(offer, "shop/coins_3");
    PowerTiles(offer, true);

    // This card alone shares its strip between three pieces: the time pill from -440 to -220, the
    // bought label from -200 to 100, and the button from 125.
    Image& time = Panel(offer.card, "ui/pill", {.size = {220, 84}, .at = {-330, STRIP_Y}});
    Picture(time, "icons/clock", {.size = {72, 72}, .anchor = Anchor::LEFT, .at = {38, 0}});
    holder.highlightChoiceText = ArgumentLabel(time, "Shop_time_left", 44, Fill({78, 6, 22, 6}));
    BoughtLabel(offer, holder, -50, 300);
    BuyButton(offer, holder);
}

void StarterPack(const Component& content) {
    const Offer offer =
        OfferCard(content, "Starter pack", {LIST_WIDTH, PACK_HEIGHT}, Key("Shop_starter_pack"));
    ShopRewardsHolder& holder = Pack(offer, ProductKeyType::StarterPack);
    DiscountTag(offer, holder);
    PackPicture(offer, "shop/pack_starter");
    CoinsTile(offer, "shop/coins_4");
    PowerTiles(offer, true);
    BoughtLabel(offer, holder, -170, 540);
    BuyButton(offer, holder);
}

// The reward has no amount to show, so a text from -165 to 435 takes the place that the tiles have
// on other packs.
void NoAdsPack(const Component& content) {
    const Offer offer = OfferCard(content, "No ads pack", {LIST_WIDTH, PACK_HEIGHT}, Key("Shop_no_ads_pack"));
    ShopRewardsHolder& holder = Pack(offer, ProductKeyType::NoAds);
    offer.node.Object().AddComponent<NoAdsReward>();
    DiscountTag(offer, holder);
    PackPicture(offer, "shop/no_ads");
    Label(offer.card, Key("No_ads_text"), 44, {.size = {600, 170}, .at = {135, TILES_Y}}, LabelStyle::Ink);
    BoughtLabel(offer, holder, -170, 540);
    BuyButton(offer, holder);
}

void MasterPack(const Component& content) {
    const Offer offer = OfferCard(content, "Master pack", {LIST_WIDTH, PACK_HEIGHT}, Key("Shop_master_pack"));
    ShopRewardsHolder& holder = Pack(offer, ProductKeyType::MasterPack);
    DiscountTag(offer, holder);
    PackPicture(offer, "shop/pack_master");

    // Takes the same place and size as the tile in CoinsTile, which is why PowerTiles is called
    // with true below.
    Image& lives = Panel(offer.card, "ui/power_up",
                         {.size = {WIDE_TILE, TILE}, .at = {TILES_LEFT + WIDE_TILE / 2, TILES_Y}});
    lives.Object().name = "Lives reward";
    Picture(lives, "icons/heart_infinite", Fill({30, 12, 30, 44}));
    // The format is looked up once, while the page is being built, in the language of that moment.
    auto& livesReward = offer.node.Object().AddComponent<PellioLivesReward>();
    // The table's entry is also the format's: "{0}m" in English.
    livesReward.textFormating = Pellio::LanguageUtils::GetLocaleString("Time_minutes");
    livesReward.amountText =
        Label(lives, {}, 46, {.size = {WIDE_TILE - 20, 60}, .anchor = Anchor::BOTTOM, .at = {0, 24}});
    PowerTiles(offer, true);
    BuyButton(offer, holder);
}

void PowerPack(const Component& content) {
    const Offer offer =
        OfferCard(content, "Power-up pack", {LIST_WIDTH, PACK_HEIGHT}, Key("Shop_power_pack"));
    ShopRewardsHolder& holder = Pack(offer, ProductKeyType::PUPack);
    PackPicture(offer, "shop/pack_powerups");
    // No wide tile on this card, so the row starts at its own inset.
    PowerTiles(offer, false);
    BuyButton(offer, holder);
}

/// A pile of coins, in the list, for each pack of coins: larger as the packs grow.
std::string_view PileOf(ProductKeyType key) {
    switch (key) {
    case ProductKeyType::GoldSmall: return "shop/coins_1";
    case ProductKeyType::GoldMedium: return "shop/coins_3";
    case ProductKeyType::GoldBig: return "shop/coins_4";
    case ProductKeyType::GoldBag: return "shop/coin_bag";
    // MountainPack, the last of the coin packs listed in StorePage, gets its picture here. A new
    // key without a case would show this largest pile too.
    default: return "shop/coins_5";
    }
}

/// A pile of coins that fits the amount, with the amount under it.
void CoinsEntry(const Offer& offer, const Component& parent, const Place& place, std::string_view sprite) {
    auto& reward = offer.node.Object().AddComponent<CoinsReward>();
    RectTransform& area = Node(parent, "Coins reward", place);
    // Leaves 80 of the area's height for the amount. With the 270 that CoinRow passes, the pile is
    // 190 square and flush with the area's top.
    const float picture = place.size.y - 80;
    CoinsRewardData entry;
    entry.currencyImage =
        Picture(area, sprite, {.size = {picture, picture}, .anchor = Anchor::TOP, .at = {0, -picture / 2}});
    entry.amountText =
        Label(area, {}, 62, {.size = {place.size.x, 84}, .anchor = Anchor::BOTTOM, .at = {0, 42}});
    entry.formatTheNumber = true;
    reward.coinsRewards.push_back(entry);
}

/// A row of coin offers, each a pack of its own.
void CoinRow(const Component& content, std::string name, std::initializer_list<ProductKeyType> keys) {
    // Shares the list's width evenly among the keys, so the same code lays out rows of two and of
    // three.
    RectTransform& row = Node(content, std::move(name), {.size = {LIST_WIDTH, 470}});
    const float width = LIST_WIDTH / static_cast<float>(keys.size());
    int index = 0;
    for (ProductKeyType key : keys) {
        // Middle of the column, measured from the row's middle. Three keys give columns of about
        // 333 and centres near -333, 0 and 333; two give columns of 500 and centres at -250 and
        // 250.
        const float x = (static_cast<float>(index++) + 0.5f) * width - LIST_WIDTH / 2;
        // Each node is 20 narrower than its column, which leaves a gap of 20 between neighbours.
        RectTransform& node =
            Node(row, std::string(EnumName(key)), {.size = {width - 20, 470}, .at = {x, 0}});
        Image& card = Card(node, Fill());
        const Offer offer{node, card};
        ShopRewardsHolder& holder = Pack(offer, key);
        // Covers 30 to 300 below the card's top; the button under it covers 300 to 440, so the two
        // meet without overlapping. Change the heights or offsets together.
        CoinsEntry(offer, card, {.size = {width - 60, 270}, .anchor = Anchor::TOP, .at = {0, -165}},
                   PileOf(key));
        BuyButton(offer, holder, {.size = {width - 90, 140}, .anchor = Anchor::BOTTOM, .at = {0, 100}});
    }
}

/// The free coins every few hours, and coins for a video, side by side.
void FreeOffers(const Component& content) {
    // These two offers are not products: they use holders of their own kind instead of Pack and
    // BuyButton, and their amounts are set here.
    RectTransform& row = Node(content, "Free offers", {.size = {LIST_WIDTH, 470}});
    const float width = LIST_WIDTH / 2;

    RectTransform& timerNode = Node(row, "Free coins", {.size = {width - 20, 470}, .at = {-width / 2, 0}});
    Image& timerCard = Card(timerNode, Fill());
    Picture(timerCard, "icons/gift", {.size = {190, 190}, .anchor = Anchor::TOP, .at = {0, -130}});
    auto& timerReward = timerNode.Object().AddComponent<CurrencyReward>();
    // The format puts the amount after a plus sign, so 50 reads "+50".
    timerReward.currencies.push_back(
        {.amount = FREE_COINS,
         .amountText = Label(timerCard, {}, 58, {.size = {300, 80}, .at = {0, -20}}),
         .textFormating = "+{0}"});
    auto& timer = timerNode.Object().AddComponent<TimerRewardsHolder>();
    timer.saveID = "FreeCoins";
    timer.timerDurationInMinutes = FREE_COINS_MINUTES;
    timer.button = TextButton(timerCard, "Claim free coins", {}, ButtonStyle::Offer,
                              {.size = {300, 140}, .anchor = Anchor::BOTTOM, .at = {0, 100}});
    // The button is made with no words of its own; its label is handed to the timer holder. The
    // button must therefore keep a Text among its children.
    timer.timerText = *timer.button->Object().GetComponentInChildren<Text>();

    RectTransform& videoNode = Node(row, "Video coins", {.size = {width - 20, 470}, .at = {width / 2, 0}});
    Image& videoCard = Card(videoNode, Fill());
    Picture(videoCard, "shop/coins_2", {.size = {190, 190}, .anchor = Anchor::TOP, .at = {0, -130}});
    auto& videoReward = videoNode.Object().AddComponent<CurrencyReward>();
    videoReward.currencies.push_back(
        {.amount = VIDEO_COINS,
         .amountText = Label(videoCard, {}, 58, {.size = {300, 80}, .at = {0, -20}}),
         .textFormating = "+{0}"});
    auto& video = videoNode.Object().AddComponent<AdsRewardsHolder>();
    video.rewardID = "VideoCoins";
    video.adsButton = IconButton(videoCard, "Watch for coins", "icons/video", ButtonStyle::Special,
                                 {.size = {300, 140}, .anchor = Anchor::BOTTOM, .at = {0, 100}});
}

} // namespace

void StorePage(const Component& mainCanvas) {
    RectTransform& root = PageRoot(mainCanvas, "Store page");
    auto& page = root.Object().AddComponent<UIStore>();
    page.tab = SHOP_TAB;
    page.coversBoard = true;
    root.Object().AddComponent<ShopItemsManager>();
    // Added before the safe area, so that the sky lies behind everything else on the page.
    SkyBackdrop(root);

    RectTransform& safe = Node(root, "Safe area");
    page.safeAreaTransform = safe;
    PageTitle(safe, Key("Shop_title"));
    page.coinsUI = CoinCounter(safe, {.size = {280, 84}, .anchor = Anchor::TOP_LEFT, .at = {210, -96}});
    page.closeButton =
        IconButton(safe, "Close store", "icons/close", ButtonStyle::Danger,
                   {.size = Vector2(MIN_TARGET), .anchor = Anchor::TOP_RIGHT, .at = {-100, -100}});

    // The list scrolls under the header; offers keep their own heights.
    RectTransform& viewport = Node(safe, "Offers", Fill({0, HEADER_HEIGHT, 0, 0}));
    viewport.Object().AddComponent<RectMask>();
    viewport.Object().AddComponent<Image>().color = Color::Clear();
    auto& scroll = viewport.Object().AddComponent<ScrollRect>();
    RectTransform& content =
        Node(viewport, "Content", {.size = {0, 0}, .anchor = Anchor::TOP, .stretchX = true});
    // With the pivot on the top edge, added height extends downwards and the first offer stays at
    // the top. A centred pivot would push half of any growth up out of the viewport.
    content.SetPivot({0.5f, 1});
    scroll.content = content;
    page.content = content;
    // Places the offers one below another, which is why their builders give a size but no
    // position.
    auto& layout = content.Object().AddComponent<VerticalLayoutGroup>();
    layout.padding = {0, 44, 0, 40};
    layout.spacing = 24;
    layout.childAlignment = {0.5f, 1};
    page.layout = layout;

    // The order of these calls is the order of the offers down the page.
    TodaysBundle(content);
    StarterPack(content);
    NoAdsPack(content);
    FreeOffers(content);
    MasterPack(content);
    PowerPack(content);
    CoinRow(content, "Coins",
            {ProductKeyType::GoldSmall, ProductKeyType::GoldMedium, ProductKeyType::GoldBig});
    CoinRow(content, "Big coins", {ProductKeyType::GoldBag, ProductKeyType::MountainPack});

    // Offers fade out as they pass under the title instead of being cut along a straight line.
    Panel(viewport, "ui/fade", {.size = {0, 110}, .anchor = Anchor::TOP, .at = {0, -55}, .stretchX = true})
        .color = SkyColor();
}

} // namespace Scenes
