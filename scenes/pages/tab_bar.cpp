/*
 * Builds the bar of tabs and the rectangle that page content uses to rest on top of it. The bar
 * hands each button to the `TabPanelManager`, and each tab points back to that manager.
 * Separately, `TabBarFoot` measures every late frame how far the bar reaches into the safe area
 * and lifts its own foot by that much.
 */
#include "scenes/pages/tab_bar.h"
#include "scenes/pages/pages.h"
#include "screens/tabbar/tab_panel_manager.h"

#include <algorithm>
#include <cmath>

namespace Scenes {
namespace {

constexpr Vector2 TAB_SIZE{270, 210};

struct TabLook {
    std::string name;
    std::string icon;
    std::string label;

    /// The game has no page for it yet: it keeps its place in the order, unseen.
    bool isShown = true;
};

/// The tabs in the order of `Tab`.
const std::vector<TabLook>& Tabs() {
    // The order must match `Tab`, because the buttons are added to the manager in this order and
    // their index is the tab's number.
    static const std::vector<TabLook> tabs = {{"Home tab", "icons/tab_home", "Tab_home"},
                                              {"Skins tab", "icons/tab_skins", "Tab_skins"},
                                              {"Ranking tab", "icons/tab_ranking", "Tab_ranking"},
                                              {"Shop tab", "icons/tab_shop", "Tab_shop"}};
    return tabs;
}

} // namespace

// Works out the safe area's foot in the page's units, from its anchor and offset, and covers only
// what is left of the bar's height. With a page 1920 high and an anchor of 0.05 the safe foot is
// 96, so the foot goes to 134; a safe foot of 230 or more gives 0.
void TabBarFoot::EachLateFrame() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* safe = rect.ParentRect();
    const RectTransform* page = safe ? safe->ParentRect() : nullptr;
    if (!page) return;
    const float safeFoot = safe->AnchorMin().y * page->Size().y + safe->OffsetMin().y;
    const float foot = std::max(0.0f, TAB_BAR_HEIGHT - safeFoot);
    // Writes only on a real difference, so a settled layout is not touched again each frame.
    if (std::abs(rect.OffsetMin().y - foot) > 0.01f) rect.SetOffsetMin({rect.OffsetMin().x, foot});
}

RectTransform& AboveTabBar(const Component& safe) {
    RectTransform& rect = Node(safe, "Above tab bar");
    rect.Object().AddComponent<TabBarFoot>();
    return rect;
}

TabPanelManager& TabBar(const Component& mainCanvas) {
    Image& bar = Panel(mainCanvas, "ui/tab_bar",
                       {.size = {0, TAB_BAR_HEIGHT},
                        .anchor = Anchor::BOTTOM,
                        .at = {0, TAB_BAR_HEIGHT / 2},
                        .stretchX = true});
    bar.Object().name = "Tab bar";
    bar.raycastTarget = true;
    auto& manager = bar.Object().AddComponent<TabPanelManager>();
    manager.SelectedBackground = Sprite::Load("ui/tab_selected");
    manager.SelectedPanelScale = 1.15f;

    // Only the tab buttons live here: a tab's index is its place among them.
    RectTransform& row = Node(bar, "Tabs");
    const float count = float(std::ranges::count(Tabs(), true, &TabLook::isShown));
    float place = 0;
    for (const TabLook& look : Tabs()) {
        // Four shown tabs stand at -405, -135, 135 and 405. A tab that is not shown takes no place
        // in the row, so the others stay centred, yet it still gets a button and keeps its index.
        const float x = (place - (count - 1) / 2) * TAB_SIZE.x;
        if (look.isShown) ++place;
        RectTransform& tab = Node(row, look.name, {.size = TAB_SIZE, .at = {x, 0}});
        tab.Object().SetActive(look.isShown);
        auto& background = tab.Object().AddComponent<Image>();
        background.type = ImageType::Sliced;
        Button& button = tab.Object().AddComponent<Button>();
        button.pressedScale = 0.96f;
        auto& bottomTab = tab.Object().AddComponent<BottomTab>();
        bottomTab.tabPanelManager = manager;

        RectTransform& icon = Node(tab, "Icon", {.size = {130, 130}, .at = {0, 22}});
        Picture(icon, look.icon, Fill());
        bottomTab.TabContentPanel = icon;
        Text& label =
            Label(tab, Key(look.label), 44, {.size = {250, 60}, .anchor = Anchor::BOTTOM, .at = {0, 36}});
        bottomTab.TabText = label.GetRectTransform();
        manager.TabButtons.emplace_back(button);
    }
    return manager;
}

} // namespace Scenes
