/*
 * Builds the power-up bar, its purchase and unlock panels and the tutorial objects in code, then
 * wires them to the components that run them. Each builder makes a tree of nodes and stores the
 * parts that change at run time in the fields of one controller, so those fields are the link
 * between layout and behaviour. The purchase panel has to exist before the bar, which takes it by
 * reference, and the bar before the power-up registry if the registry is to report to it. Prefabs
 * carry a function that fills the root object it is given.
 */
#include "scenes/powerups/powerups.h"

#include "framework/currency/currency_ui_panel_simple.h"
#include "gameplay/powerups/pu_behaviors.h"
#include "gameplay/tutorial/tutorial_description_controller.h"
#include "platform/scene/animator.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/ui/layout/layout_group.h"
#include "scenes/pages/pages.h"
#include "screens/game/ui_game.h"

namespace Scenes {
namespace {

/// Just under the pages: the pointer shows over the board and the in-level page, which covers little, and
/// every popup, dialog and result page covers the pointer.
constexpr int TUTORIAL_SORTING_ORDER = -1;

// The busy, timer and lock covers of a button are inset by 14, 10, 14 and 32, which leaves 182 by
// 168 units. The deeper bottom inset puts their middle 11 units above the button's.
constexpr Vector2 BUTTON_SIZE{210, 210};

/// A centred rectangle of that size.
Place Box(Vector2 size, Vector2 at = {}) {
    return {.size = size, .at = at};
}

// The lambda captures nothing and the behaviour is fixed by the template argument, so the prefab
// does not depend on the call that made it.
template <class Behavior>
Prefab BehaviorTemplate(std::string name) {
    return Prefab(std::move(name), [](GameObject& root) { root.AddComponent<Behavior>(); });
}

/// One button of the bar. Its name is set to its power-up's when the bar makes it.
void BuildPowerUpButton(GameObject& root) {
    // The root must already have a RectTransform. PowerUpBar sees to that by giving the item
    // prefab GameObject::Create<RectTransform> as its factory.
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta(BUTTON_SIZE);
    auto& background = root.AddComponent<Image>();
    background.sprite = Sprite::Load("ui/power_up");
    background.type = ImageType::Sliced;
    root.AddComponent<Button>();
    auto& button = root.AddComponent<PUUIBehavior>();
    button.backgroundImage = background;

    // Everything the button shows in its ordinary state hangs under this node, so it can be
    // switched off as one piece. The busy, timer and lock covers are its siblings and are not
    // affected by that.
    RectTransform& content = Node(rect, "Content");
    button.defaultElementsObjects = content.Object();
    // One template serves all the power-ups, so the undo icon is only a starting picture;
    // iconImage is the handle for changing it.
    button.iconImage = Picture(content, "icons/undo", Box({132, 132}, {0, 8}));

    const Image& amount =
        Panel(content, "ui/badge", {.size = {84, 84}, .anchor = Anchor::TOP_RIGHT, .at = {-14, -14}});
    button.amountContainerObject = amount.Object();
    button.amountText = Label(amount, {}, 46, Fill(Insets::All(10)));

    // Takes the same corner, size and offset as the amount badge. The two are alternatives, and
    // this function leaves both switched on, so the one not wanted has to be hidden through its
    // object field.
    const Image& buy =
        Panel(content, "ui/button_green", {.size = {84, 84}, .anchor = Anchor::TOP_RIGHT, .at = {-14, -14}});
    button.amountPurchaseObject = buy.Object();
    Picture(buy, "icons/plus", Fill({14, 10, 14, 18}));

    Image& busy = Panel(rect, "ui/rounded", Fill({14, 10, 14, 32}));
    busy.color = Palette::INK.WithAlpha(0.45f);
    button.busyStateVisualsObject = busy.Object();
    Picture(busy, "ui/spinner", Box({90, 90}));
    busy.Object().SetActive(false);

    RectTransform& timer = Node(rect, "Timer", Fill({14, 10, 14, 32}));
    Image& fill = Picture(timer, "ui/circle", Box({150, 150}));
    fill.color = Palette::INK.WithAlpha(0.5f);
    // Filled clockwise, so that a change of the fill amount sweeps the disc round like a clock
    // hand instead of scaling it.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Clockwise;
    button.timerBackground = fill;
    button.timerText = Label(timer, {}, 56, Fill());
    button.timerObject = timer.Object();
    timer.Object().SetActive(false);

    Image& lock = Panel(rect, "ui/rounded", Fill({14, 10, 14, 32}));
    lock.color = Color::Hex(0x9EA3AD, 0.92f);
    button.lockStateObject = lock.Object();
    Picture(lock, "icons/lock", Box({92, 92}, {0, 22}));
    // With stretchX the width is added to the parent's: 182 - 16 gives a caption 166 units wide.
    button.lockText =
        Label(lock, {}, 34, {.size = {-16, 52}, .anchor = Anchor::BOTTOM, .at = {0, 34}, .stretchX = true});
    lock.Object().SetActive(false);
}

/// A canvas of its own among the pages, drawn in its place in their order: over the in-level page and the
/// result pages, under the store, which an offer opens over itself when the coins are short.
RectTransform& PopupRoot(const Component& mainCanvas, std::string name) {
    return PageRoot(mainCanvas, std::move(name));
}

// The tracks find their targets by the names "Hand" and "Glow", which Tutorials gives to the
// pointer's pictures; rename one and the other must follow. Each track ends on the value it began
// with, so a repeat shows no jump. In "Default" the hand rests on the spot between keys 0.45 and
// 0.6 while the glow spreads from 0.3 towards 1.1.
std::shared_ptr<const AnimatorController> PointerMotion() {
    using Property = AnimationTrack::Property;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->layers.emplace_back();
    // A press on the spot, again and again.
    layer.states.push_back(
        {.name = "Default",
         .duration = 1.1f,
         .tracks = {
             {"Hand",
              Property::Position,
              {{0, {-46, 46, 0}}, {0.45f, {0, 0, 0}}, {0.6f, {0, 0, 0}}, {1, {-46, 46, 0}}}},
             {"Hand",
              Property::Scale,
              {{0, Vector3{1}}, {0.45f, Vector3{0.88f}}, {0.6f, Vector3{0.88f}}, {1, Vector3{1}}}},
             {"Glow",
              Property::Scale,
              {{0, Vector3{0.2f}}, {0.45f, Vector3{0.3f}}, {0.75f, Vector3{1.1f}}, {1, Vector3{0.2f}}}}}});
    // From above, for what lies at the top of the screen.
    layer.states.push_back(
        {.name = "Top Down",
         .duration = 1,
         .tracks = {{"Hand", Property::Position, {{0, {0, 60, 0}}, {0.5f, {0, 0, 0}}, {1, {0, 60, 0}}}}}});
    return controller;
}

Prefab DescriptionTemplate() {
    return Prefab(
        "Tutorial description",
        [](GameObject& root) {
            RectTransform& rect = RectTransform::Of(root);
            rect.SetSizeDelta({1000, 230});
            // Canvas units become world units here: 1000 by 230 at a scale of 0.006 is a panel 6
            // by 1.38 under an unscaled parent.
            rect.SetLocalScale(0.006f);
            root.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
            // Has to be made before the label. A child added ahead of either would move the text
            // from its place as second child.
            Image& panel = Panel(rect, "ui/rounded", Fill());
            panel.color = Palette::CREAM.WithAlpha(0.94f);
            // The text is the second child.
            Label(rect, {}, 64, Fill({40, 24, 40, 24}), LabelStyle::Ink);
        },
        &GameObject::Create<RectTransform>);
}

} // namespace

PUController& PowerUps(GameObject& holder, PUUIController* bar) {
    // The templates are registered before the controller is added and given its database, so they
    // are in place before anything can ask for them through it.
    Prefabs::Register(BehaviorTemplate<PUUndoBehavior>("PUUndo"));
    Prefabs::Register(BehaviorTemplate<PUHintBehavior>("PUHint"));
    Prefabs::Register(BehaviorTemplate<PUShuffleBehavior>("PUShuffle"));

    auto& controller = holder.AddComponent<PUController>();
    controller.database = PUDatabase::Load();
    controller.activateSound = AudioClip::Load("power_up");
    controller.powerUpsUIController = bar;
    return controller;
}

PUUIController& PowerUpBar(UIGame& page, PUUIPurchasePanel& purchasePanel) {
    // Clear of the home indicator, under the passengers.
    const Component& area =
        page.safeZoneTransform ? static_cast<const Component&>(*page.safeZoneTransform) : page;
    // The area is the page's safe zone, or the page itself when it has none. The strip is 300 high
    // with its middle 150 above the bottom, so its lower edge meets the area's.
    RectTransform& root = Node(
        area, "Power-ups", {.size = {0, 300}, .anchor = Anchor::BOTTOM, .at = {0, 150}, .stretchX = true});
    auto& bar = root.Object().AddComponent<PUUIController>();
    bar.powerUpPurchasePanel = purchasePanel;

    RectTransform& container = Node(root, "Buttons");
    // Places the buttons side by side, so none needs a position of its own. Three of them take 3 *
    // 210 + 2 * 60 = 750 units.
    auto& row = container.Object().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 60;
    bar.containerTransform = container;
    bar.itemPrefab = Prefab("Power-up button", BuildPowerUpButton, &GameObject::Create<RectTransform>);

    // Anchored to the strip's top edge with its middle 20 units above it. The bar gets both the
    // text, to set the words, and its transform, to move them.
    Text& message = Label(root, {}, 64, {.size = {900, 90}, .anchor = Anchor::TOP, .at = {0, 20}});
    bar.floatingText = message;
    bar.floatingTextRectTransform = message.GetRectTransform();
    page.powerUpsUIController = bar;
    return bar;
}

PUUIPurchasePanel& PowerUpPurchasePanel(const Component& mainCanvas) {
    RectTransform& root = PopupRoot(mainCanvas, "Power-up purchase");
    auto& panel = root.Object().AddComponent<PUUIPurchasePanel>();

    RectTransform& shown = Node(root, "Panel");
    panel.powerUpPurchasePanel = shown.Object();
    // Made before the content so that the card and the coin counter lie over it.
    Dim(shown);
    // The dim covers the whole screen; what it frames keeps to the safe area.
    RectTransform& content = Node(shown, "Safe area");
    panel.safeAreaTransform = content;
    panel.currencyPanel =
        CoinCounter(content, {.size = {280, 84}, .anchor = Anchor::TOP_LEFT, .at = {210, -96}});

    const Image& card = Card(content, Box({860, 1080}, {0, -20}));
    Title(card, Key("PowerUp_Buy"));
    panel.smallCloseButton = CloseButton(card);

    Image& well = Panel(card, "ui/inset", {.size = {380, 340}, .anchor = Anchor::TOP, .at = {0, -350}});
    Picture(well, "ui/glow", Box({360, 360})).color = Palette::GOLD.WithAlpha(0.7f);
    panel.powerUpPurchasePreview = Picture(well, "icons/undo", Box({230, 230}));
    panel.powerUpPurchaseAmountText =
        Label(well, {}, 72, {.size = {170, 100}, .anchor = Vector2{1, 0}, .at = {-70, 50}});
    panel.powerUpPurchaseDescriptionText = Label(
        card, {}, 52, {.size = {-140, 170}, .anchor = Anchor::CENTER, .at = {0, -110}, .stretchX = true},
        LabelStyle::Ink);

    Button& buy = TextButton(card, "Buy", {}, ButtonStyle::Offer,
                             {.size = {460, 150}, .anchor = Anchor::BOTTOM, .at = {0, 290}});
    // Counts on TextButton making the label its first child. The label is created empty because
    // the price is filled in later through the panel's field.
    Text& price = *buy.GetTransform().Child(0).GetComponent<Text>();
    // The uneven side offsets push the price to the right and leave the left to the coin: of 460
    // units the text keeps 460 - 130 - 24 = 306.
    price.GetRectTransform().SetOffsets({130, 34}, {-24, -14});
    panel.powerUpPurchasePriceText = price;
    panel.powerUpPurchaseIcon =
        Picture(buy, "icons/coin", {.size = {96, 96}, .anchor = Anchor::LEFT, .at = {96, 10}});
    panel.purchaseButton = buy;

    // Lies exactly over "Buy", as the other way to pay. Which of the two shows is decided through
    // purchaseButton and purchaseRVButton, not here.
    Button& watch = TextButton(card, "Watch", Key("PowerUp_Watch"), ButtonStyle::Special,
                               {.size = {460, 150}, .anchor = Anchor::BOTTOM, .at = {0, 290}});
    watch.GetTransform().Child(0).GetComponent<RectTransform>()->SetOffsets({130, 34}, {-24, -14});
    Picture(watch, "icons/video", {.size = {96, 96}, .anchor = Anchor::LEFT, .at = {96, 10}});
    panel.purchaseRVButton = watch;

    panel.bigCloseButton = TextButton(card, "No thanks", Key("PowerUp_NoThanks"), ButtonStyle::Muted,
                                      {.size = {360, 120}, .anchor = Anchor::BOTTOM, .at = {0, 130}});
    // Only this child is hidden. The root, which carries the controller, is left as it is.
    shown.Object().SetActive(false);
    return panel;
}

PUUIUnlockPanel& PowerUpUnlockPanel(const Component& mainCanvas) {
    RectTransform& root = PopupRoot(mainCanvas, "Power-up unlock");
    auto& panel = root.Object().AddComponent<PUUIUnlockPanel>();
    // Relies on PageRoot having put a Canvas on the root object.
    panel.canvas = root.Object().GetComponent<Canvas>();

    RectTransform& content = Node(root, "Panel");
    panel.powerUpPanel = content.Object();
    Dim(content);
    const Image& card = Card(content, Box({860, 980}));
    Title(card, Key("PowerUp_Unlocked"));

    // Shares its anchor and offset with the icon made next, so the rays stay centred behind it;
    // move both together.
    Image& rays = Picture(card, "ui/rays", {.size = {620, 620}, .anchor = Anchor::TOP, .at = {0, -400}});
    rays.color = Palette::GOLD.WithAlpha(0.8f);
    panel.powerUpPurchasePreview =
        Picture(card, "icons/undo", {.size = {280, 280}, .anchor = Anchor::TOP, .at = {0, -400}});
    panel.powerUpPurchaseDescriptionText =
        Label(card, {}, 54, {.size = {-140, 180}, .anchor = Anchor::BOTTOM, .at = {0, 330}, .stretchX = true},
              LabelStyle::Ink);
    panel.closeButton = TextButton(card, "Got it", Key("PowerUp_Get"), ButtonStyle::Confirm,
                                   {.size = {420, 150}, .anchor = Anchor::BOTTOM, .at = {0, 140}});
    return panel;
}

TutorialController& Tutorials(GameObject& holder, const Component& mainCanvas) {
    RectTransform& overlay = Node(mainCanvas, "Tutorial overlay");
    auto& canvas = overlay.Object().AddComponent<Canvas>();
    // A canvas nested in another takes its parent's order unless it overrides it; without this
    // line the sorting order below would have no effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = TUTORIAL_SORTING_ORDER;
    auto& canvasController = overlay.Object().AddComponent<TutorialCanvasController>();

    Image& fade = Dim(overlay, 0.75f);
    // The fade only darkens. Touches must pass through it to what the lesson asks the player to
    // press.
    fade.raycastTarget = false;
    fade.Object().SetActive(false);
    canvasController.fadeCanvasGroup = fade;

    // A point without size: moving it moves the hand and the glow together, and their offsets are
    // measured from it.
    RectTransform& pointer = Node(overlay, "Tutorial pointer", Box({0, 0}));
    Image& glow = Picture(pointer, "ui/glow", Box({220, 220}));
    glow.Object().name = "Glow";
    glow.color = Color::White().WithAlpha(0.85f);
    // The fingertip, at 37, 22 of the picture's 256, rests on the pointer's origin. Turned half round, the
    // hand comes from above: over the rows nearer the exit, which a lesson has cleared first, and never
    // over the advice under the board.
    Image& hand = Picture(pointer, "icons/hand", Box({200, 200}, {-71, 83}));
    // At 200 units for 256 pixels the fingertip lies (37 - 128) * 200 / 256 = -71 across and (128
    // - 22) * 200 / 256 = 83 up from the picture's middle. The half turn makes that 71 and -83,
    // which the picture's offset of -71, 83 cancels. A new size or picture needs new offsets.
    hand.GetTransform().SetLocalEulerAngles({0, 0, 180});
    hand.Object().name = "Hand";
    auto& animator = pointer.Object().AddComponent<Animator>();
    animator.controller = PointerMotion();
    canvasController.pointerAnimator = animator;

    auto& controller = holder.AddComponent<TutorialController>();
    controller.tutorialCanvasController = canvasController;
    return controller;
}

void TutorialDescriptions() {
    auto& controller =
        GameObject::Create("Tutorial descriptions").AddComponent<TutorialDescriptionController>();
    controller.tutorialDescriptionCanvas = DescriptionTemplate();
}

} // namespace Scenes
