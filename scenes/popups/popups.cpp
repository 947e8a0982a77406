/*
 * Registers the templates of the promotion popups and creates the manager that works from the
 * popup database. A template is a name with a build function, which fills a fresh root when the
 * prefab is built. The video popup and the shop popup get a canvas of their own, while each
 * product's pack is a separate panel without one. All packs share one builder, steered by a
 * `PackLayout`, which passes its texts and buttons to a `ShopPopupRewardHolder` for the amounts
 * and prices.
 */
#include "scenes/popups/popups.h"

#include "monetisation/popups/shop_popup_reward_holder.h"
#include "platform/scene/prefab.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/palette.h"
#include "scenes/sorting_orders.h"
#include "scenes/store/store_parts.h"
#include "screens/popups/dynamic_video_popup.h"

namespace Scenes {
namespace {

constexpr char POPUPS_FILE[] = "promo_popups.json";

/// The video keeps its own proportion, 9:16, inside a frame of that shape.
constexpr Vector2 VIDEO_FRAME{560, 996};

// The root must already have a `RectTransform`, which is why the templates create their roots with
// one.
RectTransform& PopupCanvas(GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    ScreenCanvas(rect, SortingOrder::DAILY_POPUPS);
    return rect;
}

void BuildVideoPopup(GameObject& root) {
    RectTransform& canvas = PopupCanvas(root);
    auto& popup = root.AddComponent<DynamicVideoPopup>();
    Dim(canvas, 0.82f);

    Image& card = Card(canvas, {.size = {900, 1640}, .at = {0, -10}});
    Title(card, Key("Promo_title"));
    popup.closeButton = CloseButton(card);

    // A dark frame that the picture fills; it shows alone while the video loads or when it cannot play.
    Image& frame = Panel(card, "ui/rounded",
                         {.size = VIDEO_FRAME + Vector2(24, 24), .anchor = Anchor::TOP, .at = {0, -600}});
    frame.color = Palette::INK;
    // The inset of 12 on each side takes back the 24 added to the frame, so the video area is
    // exactly 560 x 996.
    RectTransform& screen = Node(frame, "Video", Fill({12, 12, 12, 12}));
    screen.Object().AddComponent<RectMask>();
    Image& placeholder = Picture(screen, "icons/video", {.size = {200, 200}});
    placeholder.color = Palette::CREAM.WithAlpha(0.35f);
    auto& display = Node(screen, "Display").Object().AddComponent<RawImage>();
    popup.videoDisplay = display;
    Image& spinner = Picture(screen, "ui/spinner", {.size = {120, 120}});
    spinner.color = Palette::CREAM;
    popup.loadingIndicator = spinner.Object();

    auto& player = display.Object().AddComponent<VideoPlayer>();
    auto& sound = display.Object().AddComponent<AudioSource>();
    // The source must not start by itself: it is there to carry the video's sound, through the
    // player that is given it below.
    sound.playOnCreate = false;
    player.audioSource = sound;
    popup.videoPlayer = player;

    popup.userCountText =
        Label(card, {}, 52, {.size = {780, 150}, .anchor = Anchor::BOTTOM, .at = {0, 330}}, LabelStyle::Ink);
    popup.playButton = TextButton(card, "Play promoted app", Key("Promo_play"), ButtonStyle::Confirm,
                                  {.size = {600, 180}, .anchor = Anchor::BOTTOM, .at = {0, 150}});
    // The finished popup stays inactive until something activates it; the other two builders leave
    // their roots as they are.
    root.SetActive(false);
}

void BuildShopPromotionPopup(GameObject& root) {
    RectTransform& canvas = PopupCanvas(root);
    Dim(canvas, 0.82f);
    // An empty node: the product panels are templates of their own and are not built here.
    Node(canvas, "Content");
}

/// What one promoted product shows besides its price: the amounts come from the shop's data.
struct PackLayout {
    const char* title;
    const char* picture;
    int coins = 0; ///< Rows of coins.
    bool powerUps = false;
    bool lives = false;
    bool countsDown = false;
    /// A line in place of the contents, for a product that gives no amounts.
    const char* description = nullptr;
    /// Whether the product's data says how many bought it; the card is shorter without that line.
    bool showsBuyers = true;
};

constexpr float PACK_CARD_HEIGHT = 1300;
/// The height of the buyers' line and its margin.
constexpr float BUYERS_ROOM = 140;

// Builds the panel for one product from top to bottom. Parts that the layout leaves out are not
// created, and their fields in the holder are not set here.
void BuildPackPanel(GameObject& root, Pellio::ProductKeyType key, const PackLayout& layout) {
    RectTransform& panel = RectTransform::Of(root);
    panel.Stretch();
    auto& holder = root.AddComponent<Pellio::ShopPopupRewardHolder>();
    holder.productKey = key;

    // The card is 1300 high, or 1160 without the buyers' line. The parts hang from the top or the
    // bottom edge, so the shorter card only closes the space between the two groups.
    Image& card = Card(panel, {.size = {880, PACK_CARD_HEIGHT - (layout.showsBuyers ? 0 : BUYERS_ROOM)}});
    Title(card, Key(layout.title));
    holder.closeButton = CloseButton(card);

    Picture(card, "ui/rays", {.size = {640, 640}, .anchor = Anchor::TOP, .at = {0, -330}}).color =
        Palette::GOLD.WithAlpha(0.45f);
    Picture(card, layout.picture, {.size = {400, 400}, .anchor = Anchor::TOP, .at = {0, -330}});

    Image& tag = Panel(card, "ui/tag", {.size = {230, 120}, .anchor = Anchor::TOP_RIGHT, .at = {-120, -170}});
    Text& discount = Label(tag, Key("Promo_discount"), 58, Fill({14, 10, 14, 10}));
    // The holder takes the localized text and not the plain label, so that the translated phrase
    // stays in charge of the wording.
    holder.discountStringEvent = discount.Object().GetComponent<LocalizedText>();

    // The contents in one row under the picture.
    RectTransform& contents =
        Node(card, "Contents", {.size = {800, 130}, .anchor = Anchor::TOP, .at = {0, -620}});
    std::vector<std::pair<const char*, Text*>> items;
    float x = 0;
    // Must agree with the calls to `item` below, or the row would leave a gap or run over. Any
    // positive number of coins takes one column. The starter pack has 1 + 3 = 4 columns of 200; a
    // product without contents has 0, which is raised to 1 to avoid dividing by zero.
    const int columns = (layout.coins > 0 ? 1 : 0) + (layout.powerUps ? 3 : 0) + (layout.lives ? 1 : 0);
    const float step = 800.0f / static_cast<float>(std::max(columns, 1));
    // Each call adds a cell at `x` and moves `x` on, so the order of the calls is the order from
    // left to right. With a step of 200 the cells are centred at 100, 300, 500 and 700, and each
    // text gets 80 beside its icon.
    auto item = [&](const char* icon) -> Text& {
        RectTransform& cell =
            Node(contents, "Item", {.size = {step, 130}, .anchor = Anchor::LEFT, .at = {x + step / 2, 0}});
        x += step;
        Picture(cell, icon, {.size = {100, 100}, .anchor = Anchor::LEFT, .at = {60, 0}});
        return Label(cell, {}, 54,
                     {.size = {step - 120, 100}, .anchor = Anchor::LEFT, .at = {120 + (step - 120) / 2, 0}},
                     LabelStyle::Ink);
    };
    if (layout.coins > 0) {
        Pellio::CoinsRewardData coins;
        coins.amountText = item("icons/coin");
        coins.formatTheNumber = true;
        holder.coinsRewards.push_back(coins);
    }
    if (layout.powerUps)
        for (const char* icon : {"icons/undo", "icons/shuffle", "icons/hint"}) {
            // Only the text is set on each entry, so its position in the list is what ties it to
            // the undo, shuffle or hint icon.
            Pellio::BoosterRewardData power;
            power.amountText = item(icon);
            holder.boosterRewards.push_back(power);
        }
    if (layout.lives) holder.livesText = item("icons/heart_infinite");
    if (layout.description)
        Label(card, Key(layout.description), 46, {.size = {740, 200}, .anchor = Anchor::TOP, .at = {0, -680}},
              LabelStyle::Ink);

    // A countdown takes the line above the old price, and the buyers move up to make room.
    const float countdownRoom = layout.countsDown ? 30 : 0;
    // The line stands at 420 from the bottom, or at 450 above a countdown.
    if (layout.showsBuyers) {
        Text& buyers = Label(card, Key("Promo_buyers"), 44,
                             {.size = {760, 80}, .anchor = Anchor::BOTTOM, .at = {0, 420 + countdownRoom}},
                             LabelStyle::Ink);
        holder.purchaseCountDescriptionText = buyers.Object().GetComponent<LocalizedText>();
    }
    // The room is 30 whenever this branch runs, so the countdown stands at 380, between the buyers
    // at 450 and the old price at 280.
    if (layout.countsDown) {
        Text& ends = Label(card, Key("Promo_ends_in"), 44,
                           {.size = {760, 70}, .anchor = Anchor::BOTTOM, .at = {0, 350 + countdownRoom}},
                           LabelStyle::Ink);
        holder.highlightChoiceText = ends.Object().GetComponent<LocalizedText>();
    }

    Text& was =
        Label(card, {}, 48, {.size = {360, 70}, .anchor = Anchor::BOTTOM, .at = {0, 280}}, LabelStyle::Ink);
    was.color = Palette::INK.WithAlpha(0.55f);
    // The line is a child of the price label, so it moves and hides with it. Its width is fixed at
    // 300, whatever the length of the price.
    Image& strike = Picture(was, "ui/rounded", {.size = {300, 6}});
    // Lets the picture stretch to 300 x 6; keeping its proportion would shrink it to fit the
    // height of 6.
    strike.preserveAspect = false;
    strike.color = Color::Hex(0xED3B3B);
    holder.higherPrice = was;

    holder.purchaseButton = PurchaseButton(card, "Buy promoted pack",
                                           {.size = {560, 180}, .anchor = Anchor::BOTTOM, .at = {0, 140}});
}

// The key and the layout are captured by value because the build function runs after this call has
// returned. The layout's strings are bare pointers, so they must outlive the template, as literals
// do.
Prefab PackPanel(std::string name, Pellio::ProductKeyType key, PackLayout layout) {
    return Prefab(
        std::move(name), [key, layout](GameObject& root) { BuildPackPanel(root, key, layout); },
        &GameObject::Create<RectTransform>);
}

} // namespace

// The first template's name stands for all six, since they are registered together; a new template
// belongs after the check with the rest.
void RegisterPromotionTemplates() {
    // A scene built again in the same launch finds them there already.
    if (Prefabs::Find("Cross promotion popup")) return;
    Prefabs::Register(Prefab("Cross promotion popup", BuildVideoPopup, &GameObject::Create<RectTransform>));
    Prefabs::Register(
        Prefab("Shop promotion popup", BuildShopPromotionPopup, &GameObject::Create<RectTransform>));
    using enum Pellio::ProductKeyType;
    Prefabs::Register(PackPanel(
        "Starter pack promotion", StarterPack,
        {.title = "Promo_starter_pack", .picture = "shop/pack_starter", .coins = 1, .powerUps = true}));
    Prefabs::Register(PackPanel("Todays pack promotion", TodaysPack,
                                {.title = "Promo_todays_pack",
                                 .picture = "shop/pack_today",
                                 .coins = 1,
                                 .powerUps = true,
                                 .countsDown = true}));
    Prefabs::Register(
        PackPanel("No ads promotion", NoAds,
                  {.title = "No_ads_title", .picture = "shop/no_ads", .description = "No_ads_text"}));
    // No coins here: three power-ups and the lives fill the four columns, with the lives last, on
    // the shorter card.
    Prefabs::Register(PackPanel("Master pack promotion", MasterPack,
                                {.title = "Promo_master_pack",
                                 .picture = "shop/pack_master",
                                 .powerUps = true,
                                 .lives = true,
                                 .showsBuyers = false}));
}

// The templates are registered first, so that they can be found by name as soon as the manager
// exists.
Pellio::PopUpManager& DailyPopups() {
    RegisterPromotionTemplates();
    GameObject& object = GameObject::Create("Daily popups");
    auto& manager = object.AddComponent<Pellio::PopUpManager>();
    manager.popupDatabaseSO = Pellio::PopupDatabaseSO::Load(POPUPS_FILE);
    return manager;
}

} // namespace Scenes
