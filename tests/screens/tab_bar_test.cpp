// The bottom tab bar: it marks the page that is shown, slides away for a level with the banner coming up
// after it, and comes back on the menu, even when the menu returns before the bar had gone.

#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/image.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/ranking/ui_ranking.h"
#include "screens/skinstore/ui_skin_store.h"
#include "screens/store/ui_store.h"
#include "screens/tabbar/tab_panel_manager.h"
#include "tests/player/board_player.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::TabPanelManager;
using Corvane::UIController;
using Corvane::UIMainMenu;

/// A player past the first level, whose tutorial would start at once: the game opens on the menu.
void ToTheMenu(Player& player) {
    for (int* number : {&GameController::Save().DisplayLevelNumber, &GameController::Save().RealLevelNumber,
                        &GameController::Save().MaxReachedLevelIndex})
        *number = 1;
    SaveController::Save(true);
    // The relaunch keeps only what has reached the disk, so the write must finish before the
    // crash.
    SaveController::WaitForWrites();
    player.CrashAndRelaunch();
    player.Frame();
    // Set after the relaunch, as levels set before it would belong to the application that has
    // gone.
    LevelController::Instance()->database.levels = {OneBus(), OneBus(), OneBus()};
}

// Climbs from the menu page to its UIController on each call, so no reference is held across a
// relaunch. The cast is unchecked and relies on the controller's panel being a TabPanelManager.
TabPanelManager& Bar() {
    return static_cast<TabPanelManager&>(
        *UIController::GetPage<UIMainMenu>().Object().GetComponentInParent<UIController>()->tabPanelManager);
}

float BarY() {
    return Bar().GetRectTransform().AnchoredPosition().y;
}

TEST(TabBar, MarksHomeAndSlidesAwayForALevelWithTheBannerAfterIt) {
    Player player;
    ToTheMenu(player);
    ASSERT_TRUE(player.Sees("Tab bar"));
    EXPECT_FALSE(player.Sees("Banner"));
    EXPECT_EQ(Bar().SelectedIndex(), 0);
    EXPECT_EQ(player.Find("Home tab")->GetComponent<Image>()->sprite->name, "ui/tab_selected");

    player.Tap("Play");
    // 0.3 s ends while the bar is still sliding, and the 0.5 s further down ends after it has
    // gone. The two waits thus bracket the moment at which the banner may come up.
    player.Wait(0.3s);
    EXPECT_FALSE(player.Sees("Banner")) << "the banner waits until the bar has gone";
    player.Tap("Ranking tab");
    EXPECT_FALSE(UIController::IsDisplayed<Pellio::UIRanking>())
        << "a tab on its way out would cover the level";
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("Tab bar"));
    EXPECT_TRUE(player.Sees("Banner"));

    player.Tap("Menu");
    player.Tap("Quit");
    // One frame only, so the banner is checked long before the 1 s that the bar gets for its way
    // back.
    player.Frame();
    EXPECT_FALSE(player.Sees("Banner")) << "the banner goes before the bar comes back";
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("Tab bar"));
    // The bar must end where it started: a round trip that left it a little off would show here.
    EXPECT_FLOAT_EQ(BarY(), Bar().DefaultYPosition());
    EXPECT_TRUE(UIController::IsDisplayed<UIMainMenu>());
    EXPECT_EQ(Bar().SelectedIndex(), 0);
}

TEST(TabBar, ComesBackOnTheMenuWhateverItsSlidesWereDoing) {
    // `disables` is how many slides away are asked for in a row, and `before` is how long they run
    // until the bar is called back.
    struct Case {
        const char* what;
        int disables;
        Seconds before;
    };
    // The first case turns the bar round 0.2 s into its slide. The second asks twice at once and
    // waits 1 s, so the bar is called back from rest. Either would leave it at a wrong height if a
    // position other than the default were taken as its home.
    for (const Case each :
         {Case{"while still sliding away", 1, 0.2s}, Case{"after two slides away", 2, 1s}}) {
        SCOPED_TRACE(each.what);
        // A new player for each case, so that the second doesn't start from where the first left
        // the bar.
        Player player;
        ToTheMenu(player);
        for (int i = 0; i < each.disables; ++i) UIController::DisbaleBottomTabPanel();
        player.Wait(each.before);
        UIController::EnableBottomTabPanel();
        player.Wait(1s);
        EXPECT_TRUE(player.Sees("Tab bar"));
        EXPECT_FALSE(player.Sees("Banner"));
        EXPECT_FLOAT_EQ(BarY(), Bar().DefaultYPosition());
    }
}

TEST(TabBar, AfterAnySequenceOfTabsOneHomePageShowsAndItsTabIsMarked) {
    using Corvane::IAPStore::UIStore;
    using Corvane::SkinStore::UISkinStore;
    Player player;
    ToTheMenu(player);
    // Gives the pages 0.8 s to move, then compares all three with the tab: 0 is the menu, 1 the
    // skin store and 3 the store. For each of these exactly one comparison expects true, so a page
    // that stays open behind the right one fails as well.
    const auto expectShown = [&](int tab) {
        player.Wait(0.8s);
        EXPECT_EQ(UIController::IsDisplayed<UIMainMenu>(), tab == 0);
        EXPECT_EQ(UIController::IsDisplayed<UISkinStore>(), tab == 1);
        EXPECT_EQ(UIController::IsDisplayed<UIStore>(), tab == 3);
        EXPECT_EQ(Bar().SelectedIndex(), tab);
        EXPECT_TRUE(player.Sees("Tab bar"));
    };
    // Starting from the menu, the taps cover all nine moves between the three tabs, those to the
    // same tab included: 0 to 0, 0 to 1, 1 to 1, 1 to 3, 3 to 3, 3 to 1, 1 to 0, 0 to 3 and 3 to
    // 0. Keep that in mind when changing the order.
    const struct {
        const char* tap;
        int shown;
    } steps[] = {{"Home tab", 0},  {"Skins tab", 1}, {"Skins tab", 1}, {"Shop tab", 3}, {"Shop tab", 3},
                 {"Skins tab", 1}, {"Home tab", 0},  {"Shop tab", 3},  {"Home tab", 0}, {"Home tab", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tap);
        player.Tap(step.tap);
        expectShown(step.shown);
    }

    // Taps faster than the pages can move still end on one page, with its tab marked.
    for (const char* tap : {"Skins tab", "Shop tab", "Home tab", "Skins tab", "Shop tab"}) {
        player.Tap(tap);
        // Two frames are far less than the 0.8 s that a move is given above, so each tap lands
        // while the pages are still moving.
        player.Frame(2);
    }
    player.Wait(1.5s);
    // Which page wins is left open. The test asks only that a single one shows and that the marked
    // tab is the one DisplayedTab reports for it.
    const int shown = int(UIController::IsDisplayed<UIMainMenu>()) +
                      int(UIController::IsDisplayed<UISkinStore>()) +
                      int(UIController::IsDisplayed<UIStore>());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Bar().SelectedIndex(), Corvane::TabActionHandler::DisplayedTab());
    // A tap after the rush shows that the bar still answers and wasn't left locked by an
    // unfinished move.
    player.Tap("Home tab");
    expectShown(0);

    // The same pages reached without the bar mark their tabs too.
    player.Tap("Skins");
    expectShown(1);
    UIController::HidePage<UISkinStore>();
    expectShown(0);

    Bar().ShowPanel(4, true);
    EXPECT_EQ(Bar().SelectedIndex(), 0) << "an index with no tab changes nothing";
}

TEST(TabBar, TheMenusPopupsCoverIt) {
    // A tab pressed under a popup of the menu would hide the menu and leave the popup open over nothing.
    const std::pair<const char*, const char*> popups[] = {{"No ads", "No ads popup"},
                                                          {"Mission slider", "Mission list"}};
    for (const auto& [button, popup] : popups) {
        SCOPED_TRACE(popup);
        Player player;
        ToTheMenu(player);
        player.Tap(button);
        player.Wait(1s);
        // Stops here if the popup didn't open, since there would be nothing to cover the tab.
        ASSERT_TRUE(player.Sees(popup));
        const RectTransform& tab = RectTransform::Of(*player.Find("Skins tab"));
        // Asks what a press on the middle of the tab would reach. A hit on the popup or on nothing
        // passes; only a hit that belongs to the tab fails.
        const GameObject* hit = EventSystem::Raycast(LocalPointToScreen(tab, tab.GetRect().Center()));
        EXPECT_FALSE(hit && hit->GetTransform().IsChildOf(tab)) << "the tab takes the press";
    }
}

} // namespace
} // namespace Testing
