/*
 * Builds the ranking page: the toggles for the two boards, the time left in the week, the
 * scrolling list and the player's pinned row. The list's rows come from a template and the pinned
 * row is built once, but RowParts fills both, so a change to a row's layout shows in each. Nothing
 * is returned; the UIRanking component on the root holds the toggle handler, the list manager, the
 * viewport and the pinned row.
 */
#include "scenes/ranking/ranking_page.h"

#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/layout/layout_group.h"
#include "scenes/pages/pages.h"
#include "scenes/pages/tab_bar.h"
#include "screens/ranking/ui_ranking.h"

namespace Scenes {
namespace {

constexpr float ROW_WIDTH = 960;
constexpr float ROW_HEIGHT = 150;
constexpr float ROW_SPACING = 14;
constexpr float LIST_TOP = 560;
/// Between the list and the tab bar.
constexpr float TAB_BAR_CLEARANCE = 10;
// The space set aside, not the row's own height, which is 10 less. The row's middle is at 10 + 170
// / 2 = 95, so it covers 15 to 175 above the tab bar, while the list gives up everything below 10
// + 170 = 180. That leaves 5 units free on either side.
constexpr float PINNED_ROW_HEIGHT = 170;
constexpr Color QUIET_INK = Color::Hex(0x6E6890);

Text& RowText(const Component& parent, float fontSize, const Place& place, TextAlignment alignment) {
    Text& text = Label(parent, {}, fontSize, place, LabelStyle::Ink);
    text.alignment = alignment;
    return text;
}

/// Fills a row: the rank or its medal, the avatar in its frame, the name, and the score under its header.
void RowParts(RankRowItem& row, RectTransform& root, bool hasMedal) {
    // Each row holds both backgrounds and all three medals, so its look can be changed for another
    // rank or player without building it anew.
    row.defaultBackgroundSprite = Sprite::Load("ranking/row");
    row.selectedBackgroundSprite = Sprite::Load("ranking/row_player");
    row.firstRankIcon = Sprite::Load("icons/medal_gold");
    row.secondRankIcon = Sprite::Load("icons/medal_silver");
    row.thirdRankIcon = Sprite::Load("icons/medal_bronze");
    row.background = Panel(root, "ranking/row", Fill());

    Picture(root, "ranking/rank_bubble", {.size = {96, 96}, .anchor = Anchor::LEFT, .at = {86, 4}});
    // The pinned row is built without a medal, and its rankIcon is then never set here. Code that
    // uses rankIcon has to allow for that.
    if (hasMedal) {
        Image& medal =
            Picture(root, "icons/medal_gold", {.size = {118, 118}, .anchor = Anchor::LEFT, .at = {86, 4}});
        medal.Object().name = "Medal";
        row.rankIcon = medal;
    }
    // Inside the bubble's light circle, so that "200+" shrinks to it rather than spilling over its rim.
    Text& rank =
        Label(root, {}, 50, {.size = {56, 50}, .anchor = Anchor::LEFT, .at = {86, 4}}, LabelStyle::Ink);
    rank.Object().name = "Rank";
    row.rankText = rank;

    Picture(root, "ranking/avatar_frame", {.size = {118, 118}, .anchor = Anchor::LEFT, .at = {212, 4}});
    // Made after the frame and 18 units smaller, so the picture lies on it with a rim of 9 units
    // all round. The avatar named here only fills the place until the row gets its data.
    row.profileImage =
        Picture(root, "avatars/1", {.size = {100, 100}, .anchor = Anchor::LEFT, .at = {212, 4}});

    // Covers 295 to 695 from the left. On a row 960 wide the score column starts at 960 - 140 -
    // 110 = 710, so only 15 units separate them; a wider name box would run into the score.
    Text& name =
        RowText(root, 52, {.size = {400, 80}, .anchor = Anchor::LEFT, .at = {495, 4}}, TextAlignment::Left);
    name.Object().name = "Name";
    row.playerNameText = name;

    Text& header = RowText(root, 32, {.size = {220, 44}, .anchor = Anchor::RIGHT, .at = {-140, 34}},
                           TextAlignment::Center);
    header.color = QUIET_INK;
    row.scoresHeaderText = header;
    Text& score = RowText(root, 58, {.size = {220, 70}, .anchor = Anchor::RIGHT, .at = {-140, -12}},
                          TextAlignment::Center);
    score.Object().name = "Score";
    row.scoreText = score;
}

Prefab RowTemplate() {
    return Prefab(
        "Rank row",
        [](GameObject& object) {
            // The cast is valid only because the factory passed below creates the object with a
            // RectTransform.
            auto& root = static_cast<RectTransform&>(object.GetTransform());
            root.SetAnchors(Anchor::TOP, Anchor::TOP);
            // With the pivot on the top edge, a row's position is that of its top, so its height
            // does not enter into where it is placed.
            root.SetPivot(Anchor::TOP);
            root.SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
            RowParts(object.AddComponent<RankRowItem>(), root, true);
        },
        &GameObject::Create<RectTransform>);
}

// The face is made before the label so that the words lie on it. The toggle does not join a group
// here; it becomes a child of the object that carries the ToggleHandler and the ToggleGroup.
Toggle& BoardToggle(const Component& parent, std::string name, const Words& words, float x) {
    RectTransform& node = Node(parent, std::move(name), {.size = {440, 124}, .at = {x, 0}});
    Image& face = Panel(node, "ranking/toggle_on", Fill());
    face.raycastTarget = true;
    Label(node, words, 56, Fill({30, 8, 30, 22}), LabelStyle::Ink);
    return node.Object().AddComponent<Toggle>();
}

} // namespace

void RankingPage(const Component& mainCanvas) {
    RectTransform& root = PageRoot(mainCanvas, "Ranking page");
    auto& page = root.Object().AddComponent<UIRanking>();
    page.tab = RANKING_TAB;
    page.isHomePage = true;
    page.coversBoard = true;
    SkyBackdrop(root);

    RectTransform& safe = Node(root, "Safe area");
    page.safeAreaTransform = safe;
    PageTitle(safe, Key("Ranking_title"));

    // The two boards' toggles, and under them the time left in the week.
    RectTransform& toggles =
        Node(safe, "Boards", {.size = {900, 124}, .anchor = Anchor::TOP, .at = {0, -380}});
    auto& handler = toggles.Object().AddComponent<ToggleHandler>();
    page.toggleHandler = handler;
    handler.toggleGroup = toggles.Object().AddComponent<ToggleGroup>();
    // At 440 wide and 225 either side of the middle, the toggles leave a gap of 10 and together
    // take 890 of the 900 units.
    BoardToggle(toggles, "WeeklyToggle", Key("Weekly"), -225);
    BoardToggle(toggles, "AllTimeToggle", Key("All_time"), 225);
    handler.selectedSprite = Sprite::Load("ranking/toggle_on");
    handler.unselectedSprite = Sprite::Load("ranking/toggle_off");
    handler.selectedTextColor = Color::White();
    handler.unselectedTextColor = QUIET_INK;

    // Shares the weekly toggle's offset of -225, because the time belongs to that board alone. Its
    // top edge is at 482 - 38 = 444, just under the toggles, which end at 380 + 62 = 442.
    Image& timeLeft = Panel(safe, "ui/pill", {.size = {420, 76}, .anchor = Anchor::TOP, .at = {-225, -482}});
    timeLeft.Object().name = "Time left";
    Picture(timeLeft, "icons/clock", {.size = {84, 84}, .anchor = Anchor::LEFT, .at = {16, 0}});
    Text& left = Label(timeLeft, {}, 42, Fill({70, 4, 20, 4}));
    handler.weeklyTimeLeftText = left;

    // The list scrolls under the toggles; its mask keeps rows outside it from being drawn.
    // It reaches the tab bar, and gives up the pinned row's place while that row shows.
    RectTransform& aboveTabBar = AboveTabBar(safe);
    RectTransform& viewport = Node(aboveTabBar, "Board", Fill({0, LIST_TOP, 0, TAB_BAR_CLEARANCE}));
    page.boardViewport = viewport;
    page.pinnedRowSpace = PINNED_ROW_HEIGHT;
    viewport.Object().AddComponent<RectMask>();
    viewport.Object().AddComponent<Image>().color = Color::Clear();
    auto& scroll = viewport.Object().AddComponent<ScrollRect>();
    RectTransform& content =
        Node(viewport, "Content", {.size = {0, 0}, .anchor = Anchor::TOP, .stretchX = true});
    // Held by its top edge, so the list grows downwards and begins at the first row.
    content.SetPivot({0.5f, 1});
    scroll.content = content;
    // The rows place themselves as they fly in; the group only keeps the list's spacing and padding.
    auto& layout = content.Object().AddComponent<VerticalLayoutGroup>();
    layout.padding = {0, 16, 0, 30};
    // With rows 150 high this sets them 164 apart: after the top padding of 16 the second row
    // starts at 180.
    layout.spacing = ROW_SPACING;
    layout.SetEnabled(false);

    auto& list = viewport.Object().AddComponent<RankingScrollViewManager>();
    // The manager gets the group although it is disabled, since the spacing and padding are kept
    // there.
    list.layout = layout;
    list.content = content;
    list.rowTemplate = RowTemplate();
    page.scrollViewManager = list;

    // The player's own row, pinned under the all-time board.
    RectTransform& pinned = Node(aboveTabBar, "Your rank",
                                 {.size = {ROW_WIDTH + 40, PINNED_ROW_HEIGHT - 10},
                                  .anchor = Anchor::BOTTOM,
                                  .at = {0, TAB_BAR_CLEARANCE + PINNED_ROW_HEIGHT / 2}});
    auto& pinnedRow = pinned.Object().AddComponent<RankRowItem>();
    RowParts(pinnedRow, pinned, false);
    // Has to follow RowParts, which creates the background with the ordinary sprite and loads the
    // selected one. This row is always the player's, so it wears the player's look from the start.
    pinnedRow.background->sprite = pinnedRow.selectedBackgroundSprite;
    page.userRankRowItem = pinnedRow;
    // Hidden until the page wants it, so that the list has its full height at first.
    pinned.Object().SetActive(false);
}

} // namespace Scenes
