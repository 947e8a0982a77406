/*
 * Builds the page shown after a completed level and connects it to UILevelComplete: backdrop,
 * level pill, header, counted reward, coin counter, multiplier gauge and the two buttons. Several
 * parts are wrapped in a scale or fade animation that refers to an object built just before, so a
 * part must exist before its wrapper. Gauge builds the dial and fills in its components; page and
 * gauge refer to each other and share the button that multiplies the reward.
 */
#include "framework/ui/pages/ui_controller.h"
#include "platform/core/json.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "scenes/pages/game_pages.h"
#include "scenes/pages/pages.h"
#include "screens/results/ui_level_complete.h"

#include <cmath>

namespace Scenes {
namespace {

constexpr Vector2 DIAL{800, 424};
// The dial is 424 high, so its bottom edge is at -212 and the hub lies 4 above it.
constexpr float DIAL_HUB_Y = -208; ///< The dial's centre, from the middle of its picture.
constexpr float BADGE_RADIUS = 262;
constexpr Vector2 BADGE{120, 120};

/// The half-dial, its needle and the button that stops it.
GaugeMultiplier& Gauge(const Component& parent, UILevelComplete& page) {
    RectTransform& root =
        Node(parent, "Gauge", {.size = {900, 620}, .anchor = Anchor::TOP, .at = {0, -1100}});
    auto& gauge = root.Object().AddComponent<GaugeMultiplier>();
    auto& visual = root.Object().AddComponent<GaugeMultiplierVisual>();
    gauge.visualManager = visual;
    gauge.parentPage = page;
    gauge.multiplierDatabase = std::make_shared<const GaugeMultiplierDatabase>(
        LoadData<GaugeMultiplierDatabase>("gauge_multipliers.json"));

    const Image& dial =
        Picture(root, "results/gauge_dial", {.size = DIAL, .anchor = Anchor::TOP, .at = {0, -212}});
    // Each section's badge stands at the middle of its arc, turned as the needle turns.
    constexpr float bounds[] = {-90, -61.2f, -23.4f, 21.6f, 63.3f, 90};
    // The angles are in degrees, 0 straight up and growing anticlockwise, hence the minus before
    // the sine; six bounds enclose five sections. Section 0 runs from -90 to -61.2, its middle is
    // -75.6, and its badge lands at about (254, -143), low on the right. A changed dial picture
    // needs changed bounds.
    for (size_t section = 0; section < 5; ++section) {
        const float middle = (bounds[section] + bounds[section + 1]) / 2 * DEG_TO_RAD;
        const Vector2 at{-std::sin(middle) * BADGE_RADIUS, DIAL_HUB_Y + std::cos(middle) * BADGE_RADIUS};
        Image& badge = Picture(dial, "results/multiplier_x2", {.size = BADGE, .at = at});
        // The visual keeps a badge and its label under the same index, counted from right to left
        // across the dial.
        visual.sections[section] = badge;
        visual.sectionLabels[section] = Label(badge, {"x2"}, 50, Fill({10, 24, 10, 28}));
    }

    RectTransform& hinge = Node(dial, "Hinge", {.size = {10, 10}, .at = {0, DIAL_HUB_Y}});
    auto& rotator = dial.Object().AddComponent<PointerRotator>();
    rotator.hingeImageRect = hinge;
    // The needle's base circle sits on the hinge: the picture's pivot is 40 px above its bottom.
    Image& needle = Picture(dial, "results/gauge_needle", {.size = {64, 256}, .at = {0, DIAL_HUB_Y + 96}});
    needle.Object().name = "Needle";
    rotator.pointerTransform = needle.GetRectTransform();
    gauge.pointerRotator = rotator;

    Button& getMore = IconTextButton(root, "Get more", "icons/video", {"0"}, ButtonStyle::Offer,
                                     {.size = {560, 180}, .anchor = Anchor::BOTTOM, .at = {0, 100}});
    getMore.Object().AddComponent<GetMoreButtonController>();
    // Takes the first text under the button, which is the label that IconTextButton made, so the
    // button must have been created with one.
    Text& reward = *getMore.Object().GetComponentInChildren<Text>();
    reward.Object().AddComponent<TextAnimator>();
    gauge.getMoreButton = getMore;
    gauge.rewardText = reward;
    visual.buttonImage = getMore.GetComponent<Image>();
    Picture(getMore, "icons/coin", {.size = {90, 90}, .anchor = Anchor::RIGHT, .at = {-70, 10}});
    page.multiplyRewardButton = getMore;
    return gauge;
}

} // namespace

void LevelCompletePage(const Component& mainCanvas) {
    RectTransform& root = PageRoot(mainCanvas, "Level complete page");
    auto& page = root.Object().AddComponent<UILevelComplete>();

    Image& dim = Dim(root, 0.82f);
    dim.raycastTarget = true;
    page.backgroundFade = UIFadeAnimation(Ref<Component>(dim));

    RectTransform& safe = Node(root, "Safe area");
    page.safeAreaTransform = safe;

    page.levelText = LevelPill(safe, {.size = {320, 96}, .anchor = Anchor::TOP, .at = {0, -96}});

    RectTransform& content = CentredContent(safe);
    RectTransform& header =
        Node(content, "Header", {.size = {1000, 620}, .anchor = Anchor::TOP, .at = {0, -400}});
    // Created before the win picture, so that the rays are drawn behind it.
    Image& rays = Picture(header, "ui/rays", {.size = {720, 720}, .at = {0, 60}});
    rays.color = Palette::GOLD.WithAlpha(0.55f);
    page.glowEffect = rays.Object().AddComponent<ShineEffect>();
    Picture(header, "results/win", {.size = {520, 356}, .at = {0, 70}});
    RectTransform& label = Node(header, "Level complete", {.size = {900, 130}, .at = {0, -175}});
    page.levelCompleteLabel = UIScaleAnimation(Ref<Component>(label));
    Label(label, Key("Level_complete"), 96, Fill());

    // Starts where the title ends: the title's foot is at 400 + 175 + 65 = 640 from the top, and
    // this group's top is at 710 - 70 = 640.
    RectTransform& reward =
        Node(content, "Reward", {.size = {520, 140}, .anchor = Anchor::TOP, .at = {0, -710}});
    page.rewardLabel = UIScaleAnimation(Ref<Component>(reward));
    // The coin and the amount stand as one group in the middle, however wide the amount grows as it counts.
    auto& row = reward.Object().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 20;
    Picture(reward, "icons/coin", {.size = {130, 130}});
    Text& amount = Label(reward, {"+0"}, 110, {.size = {340, 140}});
    amount.Object().AddComponent<ContentSizeFitter>().horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    page.rewardAmountText = amount;

    CurrencyUIPanelSimple& coins =
        CoinCounter(safe, {.size = {280, 84}, .anchor = Anchor::TOP_LEFT, .at = {210, -96}});
    page.coinsPanelUI = coins;
    page.coinsPanelScalable = UIScaleAnimation(Ref<Component>(coins));

    // Wraps the gauge so that one fade covers the dial, the needle and the button together.
    RectTransform& multiplier = Node(content, "Multiplier");
    page.multiplierObject = UIFadeAnimation(Ref<Component>(multiplier));
    page.gaugeMultiplier = Gauge(multiplier, page);

    page.homeButton = IconButton(content, "Home", "icons/home", ButtonStyle::Neutral,
                                 {.size = {170, 170}, .anchor = Anchor::BOTTOM, .at = {-252.5f, 200}});
    page.homeButtonScaleAnimation = UIScaleAnimation(Ref<Component>(page.homeButton));
    // Home and Next form one centred row, -337.5 to -167.5 and -102.5 to 337.5, with 65 between
    // them. To keep it centred, a change to either width has to shift both centres.
    page.nextLevelButton =
        IconTextButton(content, "Next", "icons/next", Key("Next"), ButtonStyle::Confirm,
                       {.size = {440, 170}, .anchor = Anchor::BOTTOM, .at = {117.5f, 200}});
    page.nextLevelButtonScaleAnimation = UIScaleAnimation(Ref<Component>(page.nextLevelButton));
    // The arrow is the button's last child, after its label.
    const Transform& next = page.nextLevelButton->GetTransform();
    // A child added to the button before this line would be turned in the arrow's place. Only the
    // arrow gets the component, so that the label is not mirrored.
    next.Child(next.ChildCount() - 1).Object().AddComponent<PointsTheReadingWay>();
}

} // namespace Scenes
