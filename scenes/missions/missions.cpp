/*
 * Builds the mission widgets out of the kit's nodes, panels, pictures and labels, and hands the
 * created parts to the components that run them. MissionSlider makes the small card,
 * MissionListPopup the hidden list with its row prefab and current-mission strip, and TouchBlock
 * the press blocker. The card and the strip both get their bar from MissionProgressBar. Texts that
 * depend on progress are created empty, and nothing here reads mission data. Siblings draw in
 * creation order, so the order of the calls decides what covers what.
 */
#include "scenes/missions/missions.h"

#include "framework/ui/touch_components.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/layout/layout_group.h"
#include "scenes/kit/palette.h"

namespace Scenes {
namespace {

// Also the length of the path piece in each row, so the pieces join only while the rows follow one
// another at exactly this distance.
constexpr float ROW_HEIGHT = 190;
constexpr float STOP_SIZE = 150;
constexpr float LIST_WIDTH = 760;
// Shared by the strip and the list above it: the strip spans 50 to 250 from the card's foot, and
// the viewport starts at 200 + 60 = 260.
constexpr float CURRENT_MISSION_HEIGHT = 200;

/// A mission's progress: a bar that the player cannot drag, with the count written over it.
struct ProgressBar {
    Slider& slider;
    Text& text;
};

// The slider resizes the fill rectangle inside the fill area, and the picture stretched over that
// rectangle follows. The inset keeps the fill off the track's edge: a 420 x 56 track with an inset
// of 6 leaves 408 x 44 for it.
ProgressBar MissionProgressBar(const Component& parent, std::string name, const Place& place, float inset,
                               float fontSize) {
    RectTransform& track = Node(parent, std::move(name), place);
    Panel(track, "ui/bar_track", Fill());
    auto& slider = track.Object().AddComponent<Slider>();
    RectTransform& fillArea = Node(track, "Fill area", Fill(Insets::All(inset)));
    RectTransform& fill = Node(fillArea, "Fill");
    Panel(fill, "ui/bar_fill", Fill());
    slider.fillRect = fill;
    slider.interactable = false;
    // Created after the fill, so that the count is drawn over it.
    return {slider, Label(track, {}, fontSize, Fill({8, 3, 8, 3}))};
}

/// One stop on the path of missions: its number in a round button, the reward beside it, and the path on
/// to the next stop below.
Prefab MissionRowPrefab() {
    // The second function creates the bare root with a RectTransform, which the first one needs,
    // since it starts by sizing that rectangle and then hangs the whole row under it.
    return Prefab(
        "Mission row",
        [](GameObject& root) {
            auto& rect = RectTransform::Of(root);
            rect.SetSizeDelta({LIST_WIDTH, ROW_HEIGHT});
            auto& row = root.AddComponent<ChallengeItem>();

            // The path runs from this stop's centre down to the next one's, behind both.
            row.longImage =
                Panel(rect, "ui/rounded",
                      {.size = {26, ROW_HEIGHT}, .anchor = Anchor::LEFT, .at = {170, -ROW_HEIGHT / 2}});
            row.longImage->color = Color::Hex(0xD9CBB0);

            // At 280 the glow is taller than its 190 row and reaches 45 into the rows above and
            // below. It starts switched off.
            row.shiningEffectImage =
                Picture(rect, "ui/glow", {.size = {280, 280}, .anchor = Anchor::LEFT, .at = {170, 0}});
            row.shiningEffectImage->color = Palette::GOLD;
            row.shiningEffectImage->Object().SetActive(false);
            row.buttonImage =
                Picture(rect, "ui/button_orange",
                        {.size = {STOP_SIZE, STOP_SIZE}, .anchor = Anchor::LEFT, .at = {170, 0}});
            // The button starts orange; the other two looks are kept as loaded sprites for the row
            // to swap in.
            row.greenButtonSprite = Sprite::Load("ui/button_green");
            row.redButtonSprite = Sprite::Load("ui/button_red");
            row.numberText = Label(*row.buttonImage, {}, 70, Fill({20, 24, 20, 34}));
            // The reward, on a light tag to the right of the stop.
            Image& tag =
                Panel(rect, "ui/inset", {.size = {400, 130}, .anchor = Anchor::LEFT, .at = {480, 0}});
            row.rewardItemImage =
                Picture(tag, "icons/coin", {.size = {110, 110}, .anchor = Anchor::LEFT, .at = {80, 0}});
            // The coin spans 25 to 135 from the tag's left edge, so the text begins at 150, clear
            // of it.
            row.rewardCountText = Label(tag, {}, 62, Fill({150, 16, 30, 16}), LabelStyle::Ink);
            row.lockImage =
                Picture(tag, "icons/lock", {.size = {64, 64}, .anchor = Anchor::TOP_RIGHT, .at = {-4, -4}});
            // Once granted, the reward gives way to a tick.
            row.tickImage = Picture(tag, "icons/tick", {.size = {100, 100}});
            row.tickImage->Object().SetActive(false);
        },
        [](std::string name, Transform* parent) -> GameObject& {
            return GameObject::Create<RectTransform>(std::move(name), parent);
        });
}

/// Under the list, the mission now being played as a bar that only shows: its picture, text and progress, the
/// season's time left and the reward.
DummySlider& CurrentMissionStrip(const Component& card) {
    // As wide as the list's viewport above it. From the left: the picture at 25 to 165, the text
    // and bar at 175 to 595, then the time and the reward up to 816.
    Image& strip = Panel(card, "ui/inset",
                         {.size = {820, CURRENT_MISSION_HEIGHT}, .anchor = Anchor::BOTTOM, .at = {0, 150}});
    strip.Object().name = "Current mission";
    auto& bar = strip.Object().AddComponent<DummySlider>();

    const Image& well =
        Picture(strip, "ui/circle", {.size = {140, 140}, .anchor = Anchor::LEFT, .at = {95, 0}});
    bar.collectingItemImage = Picture(well, "icons/play", {.size = {116, 116}});

    bar.challengeDescription =
        Label(strip, {}, 44, {.size = {420, 64}, .anchor = Anchor::LEFT, .at = {385, 44}}, LabelStyle::Ink);
    bar.challengeDescription->alignment = TextAlignment::Left;
    bar.challengeDescription->Object().name = "Current mission text";

    const ProgressBar progress =
        MissionProgressBar(strip, "Current mission progress",
                           {.size = {420, 56}, .anchor = Anchor::LEFT, .at = {385, -40}}, 6, 38);
    bar.slider = progress.slider;
    bar.challengeProgressText = progress.text;

    // The right end: the time left over the reward.
    const Image& clock =
        Picture(strip, "icons/clock", {.size = {50, 50}, .anchor = Anchor::RIGHT, .at = {-150, 50}});
    bar.timeLeftText =
        Label(clock, {}, 38, {.size = {110, 50}, .anchor = Anchor::RIGHT, .at = {62, 0}}, LabelStyle::Ink);
    const Image& prize =
        Picture(strip, "ui/ring", {.size = {96, 96}, .anchor = Anchor::RIGHT, .at = {-150, -38}});
    bar.rewardItemImage = Picture(prize, "icons/coin", {.size = {72, 72}});
    bar.rewardText =
        Label(strip, {}, 44, {.size = {96, 60}, .anchor = Anchor::RIGHT, .at = {-52, -38}}, LabelStyle::Ink);
    return bar;
}

} // namespace

ChallengeSliderController& MissionSlider(const Component& parent, const Place& place) {
    Image& card = Panel(parent, "ui/card", place);
    card.Object().name = "Mission slider";
    auto& controller = card.Object().AddComponent<ChallengeSliderController>();
    // The card has to catch presses for the button on the same object to get them.
    card.raycastTarget = true;
    card.Object().AddComponent<Button>();

    // Top to bottom: the season's time left, the picture of what the mission counts, its text, the bar,
    // and the reward, all inside the card's frame (32 thick, 50 at its foot).
    const Image& clock =
        Picture(card, "icons/clock", {.size = {44, 44}, .anchor = Anchor::TOP, .at = {-40, -60}});
    controller.timeLeftText =
        Label(clock, {}, 36, {.size = {96, 50}, .anchor = Anchor::RIGHT, .at = {54, 0}}, LabelStyle::Ink);
    controller.timeLeftText->Object().name = "Mission time left";

    const Image& well =
        Picture(card, "ui/circle", {.size = {120, 120}, .anchor = Anchor::TOP, .at = {0, -148}});
    controller.collectingItemImage = Picture(well, "icons/play", {.size = {104, 104}});

    controller.challengeDescription =
        Label(card, {}, 38, {.size = {176, 84}, .anchor = Anchor::TOP, .at = {0, -254}}, LabelStyle::Ink);
    controller.challengeDescription->Object().name = "Mission text";

    const ProgressBar progress = MissionProgressBar(
        card, "Mission progress", {.size = {170, 50}, .anchor = Anchor::TOP, .at = {0, -326}}, 5, 34);
    controller.slider = progress.slider;
    controller.challengeProgressText = progress.text;
    controller.challengeProgressText->Object().name = "Mission progress text";

    const Image& prize =
        Picture(card, "ui/ring", {.size = {80, 80}, .anchor = Anchor::BOTTOM, .at = {-44, 97}});
    controller.rewardItemImage = Picture(prize, "icons/coin", {.size = {62, 62}});
    controller.rewardText =
        Label(card, {}, 46, {.size = {88, 60}, .anchor = Anchor::BOTTOM, .at = {42, 97}}, LabelStyle::Ink);
    controller.rewardText->Object().name = "Mission reward";

    // Lies over the reward picture when the card is 480 high: that picture's centre is 97 from the
    // foot, and 97 - 240 = -143. Another height, or a moved reward picture, needs a new offset
    // here. As the card's last child it is drawn over everything else.
    controller.movableImage = Picture(card, "icons/coin", {.size = {80, 80}, .at = {-44, -143}});
    controller.movableImage->Object().name = "Mission reward flight";
    // Its anchor is the card's centre, so that its anchored position is a point of the card's own space.
    controller.lifeSound = AudioClip::Load("life");
    controller.powerUpSound = AudioClip::Load("power_up_reward");
    controller.sliderSound = AudioClip::Load("slider");
    return controller;
}

void TouchBlock(const Component& mainCanvas) {
    RectTransform& root = Node(mainCanvas, "Touch blocker");
    // The component sits on the parent, so that switching the child off does not switch off the
    // blocker itself.
    auto& blocker = root.Object().AddComponent<TouchBlocker>();
    RectTransform& block = Node(root, "Touch block");
    block.Object().AddComponent<RaycastGraphics>();
    blocker.touchBlock = &block.Object();
}

// The dimmed backdrop is the popup's root object, so hiding it hides the card, the rows and the
// strip together.
ChallengeUI& MissionListPopup(const Component& parent) {
    Image& dim = Dim(parent);
    dim.Object().name = "Mission list";
    auto& popup = dim.Object().AddComponent<ChallengeUI>();

    Image& card = Card(dim, {.size = {900, 1340}, .at = {0, 60}});
    popup.coreUI = UIScaleAnimation(Ref<Component>(card));
    popup.currentSeasonNameText = Title(card, Key("Missions"));
    popup.closeButton = CloseButton(card);

    RectTransform& viewport = Node(card, "Missions", Fill({40, 150, 40, CURRENT_MISSION_HEIGHT + 60}));
    // Clips the rows to the viewport, which is 1340 - 150 - 260 = 930 high, a little under five
    // rows.
    viewport.Object().AddComponent<RectMask>();
    viewport.Object().AddComponent<Image>().color = Color::Clear();
    auto& scroll = viewport.Object().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content =
        Node(viewport, "Rows", {.size = {0, 0}, .anchor = Anchor::TOP, .stretchX = true});
    // With the pivot on the top edge, content that changes height grows downwards and its first
    // row stays in place.
    content.SetPivot({0.5f, 1});
    scroll.content = content;
    auto& layout = content.Object().AddComponent<VerticalLayoutGroup>();
    layout.padding = {0, 30, 0, 30};
    layout.childAlignment = {0.5f, 1};
    // Makes the content as high as its rows and padding, which is what gives the scroll rectangle
    // its range.
    content.Object().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    popup.content = content;
    popup.challengeItemPrefab = MissionRowPrefab();
    CurrentMissionStrip(card);
    dim.Object().SetActive(false);
    return popup;
}

} // namespace Scenes
