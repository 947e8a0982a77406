// The pages around a level, played through the screen: the quit and restart confirmations, the gauge's
// multiplier, the next level, a revive, and the menu's ways into a level.

#include "framework/currency/currencies_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/ui/rect_transform.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "screens/store/ui_store.h"
#include "tests/player/board_player.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

int Coins() {
    return CurrenciesController::Get(CurrencyType::Coins);
}

std::string LevelLabel(int number) {
    return "LEVEL " + std::to_string(number);
}

// Starts the level and gives it half a second to become active. A failed ASSERT ends this helper,
// not the test that called it.
void Play(Player& player, LevelData level) {
    StartLevel(player, std::move(level), false);
    player.Wait(0.5s);
    ASSERT_TRUE(GameController::IsGameActive());
}

/// Taps the cells and lets the board run until a result page is up.
template <class Page>
void PlayTo(Player& player, std::initializer_list<ElementPosition> cells) {
    // The taps follow one another without waiting for the board to rest; only the page's
    // appearance, within 30 seconds, ends the run.
    for (const ElementPosition cell : cells) ASSERT_TRUE(TapCell(player, cell)) << cell.ToString();
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Page>(); }, 30s));
}

/// Wins the one-bus level and waits until its base reward has landed and the buttons are in.
void WinAndCollect(Player& player) {
    PlayTo<UILevelComplete>(player, {{0, 0}, {1, 0}, {2, 0}});
    // The gauge comes with the coins; the buttons grow in a second later.
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Get more"); }, 5s));
    // Half a second more than the buttons need, so that the next tap meets them at rest.
    player.Wait(1.5s);
}

// Gives the centre of a control on the screen, for a second press at the same spot once the first
// has begun to change the page. Call it while the control can still be found, because the result
// of Find is dereferenced.
Vector2 ScreenPoint(Player& player, std::string_view name) {
    const RectTransform& rect = RectTransform::Of(*player.Find(name));
    return LocalPointToScreen(rect, rect.GetRect().Center());
}

TEST(GamePage, TheConfirmationsCancelOrLeaveOrRestart) {
    Player player;
    Play(player, OneBus());
    EXPECT_EQ(player.Reads("Level"), LevelLabel(1));

    player.Tap("Menu");
    ASSERT_TRUE(player.Sees("Quit popup"));
    player.Tap("Close");
    player.Frame();
    EXPECT_FALSE(player.Sees("Quit popup"));
    EXPECT_TRUE(GameController::IsGameActive());

    // Sends a passenger off, so that the restart has something to undo; the check of IsSubmitted
    // below looks at the same cell.
    ASSERT_TRUE(TapCell(player, {0, 0}));
    player.Tap("Replay");
    player.Tap("Restart");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("Restart popup"));
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(player.Reads("Level"), LevelLabel(1));
    EXPECT_FALSE(LevelController::GetLevelElement({0, 0})->IsSubmitted()) << "the level starts over";

    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_TRUE(player.Sees("Play"));
    EXPECT_FALSE(player.Sees("Game page"));
}

TEST(LevelComplete, TheMultiplierPaysOnceHoweverOftenTheGaugeIsPressed) {
    Player player;
    Play(player, OneBus());
    const int before = Coins();
    const int reward = LevelController::CurrentReward();
    WinAndCollect(player);
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(player.Reads("Level number"), "1");

    // Each press asks for a video a second later; both asks come before the video is watched.
    const Vector2 gauge = ScreenPoint(player, "Get more");
    player.Tap("Get more");
    // The button reads the multiplied reward once the needle is stopped. With a base reward of 20
    // and a reading of 60 the multiplier is 3, and the total gain is 20 + 60 = 80.
    const int multiplier = std::stoi(player.Reads("Get more")) / reward;
    EXPECT_GE(multiplier, 2);
    player.Wait(0.3s);
    player.TapAt(gauge);
    // By now 1.5 seconds have passed since the first press and 1.2 since the second, so the delay
    // of both has run out.
    player.Wait(1.2s);
    ASSERT_TRUE(player.Sees("Rewarded Video"));
    player.Tap("Get Reward Button");
    player.Wait(3s);
    EXPECT_FALSE(player.Sees("Rewarded Video")) << "a later press asked for a second video";
    EXPECT_EQ(Coins(), before + reward + reward * multiplier);

    player.Tap("Next");
    player.Wait(1s);
    // Next only moves on: the base reward was paid on the win and the multiplied one after the
    // video.
    EXPECT_EQ(Coins(), before + reward + reward * multiplier);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(player.Reads("Level"), LevelLabel(2));
}

// The gauge is never pressed here, so each win is left with the needle still moving. Size and
// colour are noted on the first win, before any Next, so that a change left behind by one win, or
// built up over several, shows as a difference.
TEST(LevelComplete, WinsLeftWithNextWhileTheNeedleSwingsKeepTheRewardAtItsSize) {
    Player player;
    Play(player, OneBus());
    WinAndCollect(player);
    // Held by reference through all five wins, which relies on the page keeping the same label
    // object from level to level.
    const Transform& reward = player.Find("Get more")->GetComponentInChildren<Text>()->GetTransform();
    const Vector3 size = reward.LocalScale();
    const Color colour = reward.GetComponent<Text>()->color;
    for (int win = 1; win <= 5; ++win) {
        SCOPED_TRACE(win);
        player.Tap("Next");
        player.Wait(1s);
        if (player.Sees("Got it")) player.Tap("Got it"); // a power-up opens at the fourth level
        WinAndCollect(player);
        EXPECT_EQ(reward.LocalScale(), size);
        EXPECT_EQ(reward.GetComponent<Text>()->color, colour);
    }
}

// Unlike the watched video, which leaves the page up for Next, a closed one moves on to level 2 by
// itself.
TEST(LevelComplete, AVideoClosedBeforeItsRewardGoesOnWithTheBaseRewardOnly) {
    Player player;
    Play(player, OneBus());
    const int before = Coins();
    const int reward = LevelController::CurrentReward();
    WinAndCollect(player);

    player.Tap("Get more");
    // Outlasts the second between the press and the video, so that there is a video to close.
    player.Wait(1.2s);
    player.Tap("Close Button");
    player.Wait(1s);
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_FALSE(UIController::IsDisplayed<UILevelComplete>());
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(player.Reads("Level"), LevelLabel(2));
}

TEST(LevelComplete, LeavingWhileTheGaugeWaitsAsksForNoVideo) {
    Player player;
    Play(player, OneBus());
    WinAndCollect(player);
    player.Tap("Get more");
    // Noted before the first press, which starts to take the page away.
    const Vector2 next = ScreenPoint(player, "Next");
    player.Tap("Next");
    player.TapAt(next);
    // Twice the gauge's delay of one second, so a request that outlived the page would have shown
    // its video by now.
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("Rewarded Video"));
    EXPECT_EQ(player.Reads("Level"), LevelLabel(2)) << "two presses of Next move on one level";
}

// Both outcomes run on one page in turn: the closed video must leave Revive usable, as the second
// half presses it again. The level number stays 1 throughout, since a revive continues the same
// level.
TEST(LevelFailed, ARefusedVideoLeavesThePageAndAWatchedOneRevives) {
    Player player;
    Play(player, NoMatch());
    PlayTo<UILevelFailed>(player, {{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Revive"); }, 5s));
    player.Wait(1.5s);
    EXPECT_EQ(player.Reads("Level number"), "1");

    player.Tap("Revive");
    // A frame is enough here, because Revive asks for its video at once, while the gauge waits a
    // second.
    player.Frame();
    player.Tap("Close Button");
    player.Wait(0.5s);
    EXPECT_TRUE(UIController::IsDisplayed<UILevelFailed>());
    EXPECT_FALSE(GameController::IsGameActive());

    player.Tap("Revive");
    player.Frame();
    player.Tap("Get Reward Button");
    player.Wait(3s);
    EXPECT_FALSE(UIController::IsDisplayed<UILevelFailed>());
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(player.Reads("Level"), LevelLabel(1));
    EXPECT_TRUE(DockBehavior::Instance()->IsEmpty()) << "the three went back to the board";
    // This cell was not among the three tapped before the loss, so its passenger is still there to
    // set off.
    EXPECT_TRUE(TapCell(player, {3, 0})) << "play goes on";
}

// Each button gets a new Player, because either one leaves the failed page. It is pressed twice in
// a row, and the pair must act as one press: Replay ends in an active game without the menu, Menu
// in the menu without an active game.
TEST(LevelFailed, ReplayStartsTheLevelOverAndMenuLeavesIt) {
    for (const char* button : {"Replay", "Menu"}) {
        SCOPED_TRACE(button);
        Player player;
        Play(player, NoMatch());
        PlayTo<UILevelFailed>(player, {{0, 0}, {1, 0}, {2, 0}});
        player.Wait(1.5s);
        const Vector2 point = ScreenPoint(player, button);
        player.Tap(button);
        player.TapAt(point);
        player.Wait(1.5s);
        EXPECT_FALSE(UIController::IsDisplayed<UILevelFailed>());
        EXPECT_EQ(GameController::IsGameActive(), std::string_view(button) == "Replay");
        EXPECT_EQ(UIController::IsDisplayed<UIMainMenu>(), std::string_view(button) == "Menu");
    }
}

TEST(MainMenu, TapToPlayOnAnEmptyBoardLoadsTheLevelFirst) {
    Player player;
    Play(player, OneBus());
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    ASSERT_TRUE(UIController::IsDisplayed<UIMainMenu>());

    const Vector2 hint = ScreenPoint(player, "Tap to play");
    player.Tap("Tap to play");
    // The second tap arrives while the first is still being carried out; the game must still end
    // up active on level 1, with elements to tap.
    player.TapAt(hint);
    player.Wait(1s);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_FALSE(LevelController::HighlightedElements().empty()) << "a board with somebody to tap";
    EXPECT_EQ(player.Reads("Level"), LevelLabel(1));
}

TEST(MainMenu, TheSideButtonsSlideInAMomentAfterEachShowAndAQuickHideNeverStrandsThem) {
    Player player;
    Play(player, OneBus());
    player.Tap("Menu");
    player.Tap("Quit");
    // Stops at the first sight of the menu instead of waiting a fixed second, because the buttons
    // must be read before they slide in.
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<UIMainMenu>(); }));
    auto x = [&](std::string_view name) {
        return RectTransform::Of(*player.Find(name)).AnchoredPosition().x;
    };
    // The sign tells the two places apart: x is negative while a button is hidden and positive
    // once it has come in.
    const float hidden = -UIMainMenu::STORE_AD_RIGHT_OFFSET_X;
    for (std::string_view name : {"Store", "No ads", "Skins", "Profile"})
        EXPECT_EQ(x(name), hidden) << name << " waits outside the screen";

    player.Wait(1s);
    // The resting x of one button serves as the measure for all four at the end, as they share the
    // same offset from their edge.
    const float place = x("Store");
    EXPECT_GT(place, 0);
    player.Tap("Store");
    player.Wait(1s);
    ASSERT_TRUE(UIController::IsDisplayed<UIStore>());

    // The store closes and opens again before the menu's buttons are back: they come in once, and stay.
    UIController::HidePage<UIStore>();
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<UIMainMenu>(); }));
    player.Wait(0.05s);
    // Only 0.05 seconds after the menu came up, so its buttons are still waiting to slide in. The
    // hide and the new show must leave one entrance in force, or a button could end up somewhere
    // other than `place`.
    UIController::HidePage<UIMainMenu>();
    player.Wait(0.05s);
    UIController::ShowPage<UIMainMenu>();
    player.Wait(1s);
    for (std::string_view name : {"Store", "No ads", "Skins", "Profile"}) EXPECT_EQ(x(name), place) << name;
    player.Tap("Skins");
}

} // namespace
} // namespace Testing
