// Lives through the running game on the manual clock: refills while it runs, in the background and while
// it is closed, infinite lives, the add-lives panel, and every moment of play that takes or gives one.

#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "screens/lives/lives_widgets.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "tests/player/board_player.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::AddLivesPanel;
using Corvane::FormatTimeSpan;
using Corvane::LivesManager;
using Corvane::UIController;
using Corvane::UIMainMenu;
using Pellio::UILevelComplete;
using Pellio::UILevelFailed;

// Seconds for one refilled life, as these tests expect it. The expected values below follow from
// it: 2500 s is two durations and 100 s over, so two lives come and 1200 - 100 = 1100 s remain on
// the countdown.
constexpr double DURATION = 1200;

/// Takes lives from a full count, so that the countdown starts now.
void TakeLives(int count) {
    // Each life goes through RemoveLife, so its rules hold for every step: a count larger than
    // what is left ends at 0, and during infinite lives nothing is taken.
    for (int i = 0; i < count; ++i) LivesManager::RemoveLife();
}

/// The menu's pill, as the player sees it.
std::string TimeShown(Player& player) {
    return player.Reads("Lives time");
}

/// Seconds of a countdown "mm:ss" or "hh:mm:ss"; -1 for anything else, such as "FULL!".
int SecondsShown(Player& player) {
    int total = 0;
    int part = 0;
    int digits = 0;
    // The added colon closes the last part in the same way as the others, so no step is needed
    // after the loop. "18:20" becomes "18:20:", which gives 18, then 18 * 60 + 20 = 1100. An empty
    // text fails at once, as its only colon follows no digits.
    for (const char c : TimeShown(player) + ":") {
        if (c >= '0' && c <= '9') {
            part = part * 10 + (c - '0');
            ++digits;
        } else if (c == ':' && digits == 2) {
            total = total * 60 + part;
            part = digits = 0;
        } else {
            return -1;
        }
    }
    return total;
}

/// A relaunch shows the loading screen for a few seconds of the clock before the menu.
constexpr int LAUNCH_SLACK = 6;

// The upper bound is exact and the lower one gives way by LAUNCH_SLACK, since the clock can only
// have eaten into the countdown: 1100 accepts 1094 to 1100. A text that is no countdown reads as
// -1 and falls below the lower bound for the values used here. It is a macro so that a failure
// names the line of the calling test.
#define EXPECT_COUNTDOWN(player, seconds)                                                                    \
    do {                                                                                                     \
        const int shown = SecondsShown(player);                                                              \
        if ((seconds) < 0) {                                                                                 \
            EXPECT_EQ(TimeShown(player), "FULL!");                                                           \
        } else {                                                                                             \
            EXPECT_LE(shown, (seconds)) << TimeShown(player);                                                \
            EXPECT_GE(shown, (seconds)-LAUNCH_SLACK) << TimeShown(player);                                   \
        }                                                                                                    \
    } while (false)

/// Makes every level of the game this one.
void UseLevel(const LevelData& level) {
    // Three copies, so that the level started from the menu, the one after it and the map's level
    // 2 are all the same board.
    LevelController::Instance()->database.levels = {level, level, level};
}

/// A player past the first level, whose tutorial starts straight away: the game opens on the menu.
void ToTheMenu(Player& player) {
    // The numbers reach the game by way of its save: they are set, written with a forced save and
    // waited for, and only then is the game relaunched. Without the wait the crash could come
    // before the file holds them.
    for (int* number : {&GameController::Save().DisplayLevelNumber, &GameController::Save().RealLevelNumber,
                        &GameController::Save().MaxReachedLevelIndex})
        *number = 1;
    SaveController::Save(true);
    SaveController::WaitForWrites();
    player.CrashAndRelaunch();
    player.Frame();
}

/// In the open add-lives panel, watches a whole video for a life.
void WatchForALife(Player& player, Seconds afterwards) {
    // The caller must have the panel open already. The frame between the taps lets the video
    // appear before its reward button is looked for. The wait afterwards is the caller's, because
    // a level that starts from the earned life needs longer than a panel that merely closes.
    player.Tap("Get a life");
    player.Frame();
    player.Tap("Get Reward Button");
    player.Wait(afterwards);
}

TEST(Lives, AFirstLaunchIsFullWithNoCountdown) {
    Player player;
    ToTheMenu(player);
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_EQ(player.Reads("Lives count"), "5");
    EXPECT_EQ(TimeShown(player), "FULL!");
    EXPECT_FALSE(player.Sees("Add lives")) << "no offer while the lives are full";
    // Time passing at the maximum must not add a sixth life.
    player.Wait(30s);
    EXPECT_EQ(LivesManager::Lives(), 5);
}

TEST(Lives, WhileClosedEachWholeDurationRefillsOneAndTheRestKeepsCounting) {
    struct Case {
        const char* what;
        int lives;
        double closedFor;
        double calendarShift;
        int expected;
        int secondsLeft; ///< -1 for full
    };
    // Besides the plain arithmetic, the table holds the limits. Two hours are six durations, yet
    // the count stops at 5. A calendar set back gives nothing and takes nothing, and the countdown
    // stands at a whole duration again. Two hundred years ahead would be over five million
    // refills, which must still come out as 5.
    const Case cases[] = {
        {"two whole durations and 100 s", 2, 2500, 0, 4, 1100},
        {"enough to fill up", 3, 2500, 0, 5, -1},
        {"less than one duration", 4, 600, 0, 4, 600},
        {"two hours at zero", 0, 7200, 0, 5, -1},
        {"the clock set back a day", 2, 0, -86400, 2, 1200},
        {"the clock set far ahead", 0, 0, 86400.0 * 365 * 200, 5, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Player player;
        ToTheMenu(player);
        TakeLives(5 - each.lives);
        // The shift comes after the taking, because the countdown has to start on the old calendar
        // for the jump to count as time passed.
        player.clock->ShiftCalendar(each.calendarShift);
        player.RelaunchAfter(Seconds(each.closedFor));
        player.Frame();
        EXPECT_EQ(LivesManager::Lives(), each.expected);
        EXPECT_COUNTDOWN(player, each.secondsLeft);
    }
}

TEST(Lives, ASavedCountOutOfRangeComesBackWithinIt) {
    for (const int stored : {-3, 99}) {
        SCOPED_TRACE(stored);
        Player player;
        ToTheMenu(player);
        // The record is changed directly, since the manager's own methods would keep the count
        // within its range and the bad value would never reach the file.
        auto* record = SaveController::GetSaveObject<LivesManager::LivesSave>("Lives");
        record->livesCount = stored;
        SaveController::Save(true);
        SaveController::WaitForWrites();
        player.CrashAndRelaunch();
        player.Frame();
        // Below the range that the record states, the count takes its default, with an error.
        EXPECT_EQ(player.log.TakeErrors("\"Lives\": livesCount: -3 is less than 0"), stored < 0 ? 1 : 0);
        // The clamp gives 0 for -3 and 5 for 99.
        EXPECT_EQ(LivesManager::Lives(), std::clamp(stored, 0, 5));
    }
}

TEST(Lives, InTheBackgroundEachWholeDurationRefillsOne) {
    struct Case {
        int lives;
        double pausedFor;
        int expected;
        int secondsLeft;
    };
    // 7200 s would bring six lives but 3 can only grow to 5; 1300 s is one duration and 100 s;
    // 2500 s is two and 100 s. The last two therefore both leave 1100 s.
    for (const Case each : {Case{3, 7200, 5, -1}, Case{2, 1300, 3, 1100}, Case{1, 2500, 3, 1100}}) {
        SCOPED_TRACE(each.pausedFor);
        Player player;
        ToTheMenu(player);
        TakeLives(5 - each.lives);
        player.Frame();
        player.PauseFor(Seconds(each.pausedFor));
        // The game runs on for a moment so that count and pill catch up after the pause. The slack
        // of the countdown check covers this time.
        player.Wait(0.3s);
        EXPECT_EQ(LivesManager::Lives(), each.expected);
        EXPECT_COUNTDOWN(player, each.secondsLeft);
    }
}

TEST(Lives, WhileRunningALifeComesEveryDurationAndTheCountdownShows) {
    Player player;
    ToTheMenu(player);
    TakeLives(2);
    player.Frame();
    EXPECT_EQ(TimeShown(player), "20:00");
    EXPECT_TRUE(player.Sees("Add lives"));
    player.Wait(Seconds(DURATION - 60));
    EXPECT_EQ(LivesManager::Lives(), 3);
    EXPECT_EQ(TimeShown(player), "01:00");
    // One second past the refill, which makes 1201 s since the taking. The next whole duration
    // then ends at 2401 s, just past the second refill at 2400 s.
    player.Wait(61s);
    EXPECT_EQ(LivesManager::Lives(), 4);
    player.Wait(Seconds(DURATION));
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_EQ(TimeShown(player), "FULL!");
    EXPECT_FALSE(player.Sees("Add lives"));
}

TEST(Lives, TakingAndGivingStayWithinZeroAndTheMaximum) {
    Player player;
    ToTheMenu(player);
    // Two more than there are, so the last two takings meet a count of 0.
    TakeLives(7);
    EXPECT_EQ(LivesManager::Lives(), 0);
    // The taking at 0 comes 1199 s into the countdown and the check at 1201 s. Had that taking
    // started the countdown anew, the count would still be 0.
    player.Wait(Seconds(DURATION - 1));
    TakeLives(1);
    player.Wait(2s);
    EXPECT_EQ(LivesManager::Lives(), 1) << "a taking at 0 keeps the running countdown";

    // A life given back does not move the countdown; filling up ends it at its next check.
    for (int i = 0; i < 6; ++i) LivesManager::AddLife();
    EXPECT_EQ(LivesManager::Lives(), 5);
    player.Wait(0.5s);
    EXPECT_EQ(TimeShown(player), "FULL!");
}

TEST(Lives, EveryChangeMarksTheSave) {
    Player player;
    ToTheMenu(player);
    // A life taken reaches the file with the next write, even if the game then crashes.
    TakeLives(2);
    SaveController::Save();
    SaveController::WaitForWrites();
    player.CrashAndRelaunch();
    EXPECT_EQ(LivesManager::Lives(), 3);

    // The taking comes first, so that the giving after it has room below the maximum and is a real
    // change.
    const std::function<void()> changes[] = {
        [] { LivesManager::RemoveLife(); },
        [] { LivesManager::AddLife(); },
        [] { LivesManager::StartInfiniteLives(60); },
    };
    for (const auto& change : changes) {
        // Each change starts from a written save. The assertion matters because a mark left by the
        // change before would let the next one pass without doing anything.
        SaveController::Save(true);
        SaveController::WaitForWrites();
        ASSERT_FALSE(SaveController::IsSaveRequired());
        change();
        EXPECT_TRUE(SaveController::IsSaveRequired());
    }
}

TEST(Lives, InfiniteLivesShowTheirTimeAndEndFull) {
    struct Case {
        float minutes;
        const char* shown;
    };
    // After 0.3 s an hour has 3599.7 s left, which shows as 59:59 because fractions are dropped.
    // Two hours leave 7199.7 s, which needs the form with hours.
    for (const Case each : {Case{60, "59:59"}, Case{120, "01:59:59"}}) {
        SCOPED_TRACE(each.minutes);
        Player player;
        ToTheMenu(player);
        TakeLives(3);
        LivesManager::StartInfiniteLives(each.minutes * 60);
        player.Wait(0.3s);
        // Starting the mode fills the count, which stood at 2.
        EXPECT_EQ(LivesManager::Lives(), 5);
        EXPECT_EQ(TimeShown(player), each.shown);
        EXPECT_FALSE(player.Sees("Lives count"));
        TakeLives(2);
        EXPECT_EQ(LivesManager::Lives(), 5) << "a taking is free";

        // With the 0.3 s already waited, this ends just past the grant.
        player.Wait(Seconds(each.minutes * 60.0));
        EXPECT_FALSE(LivesManager::IsInfinite());
        EXPECT_EQ(player.Reads("Lives count"), "5");
        EXPECT_EQ(TimeShown(player), "FULL!");
    }
}

TEST(Lives, AShorterGrantNeverCutsARunningOneAndTheModeSurvivesARelaunch) {
    Player player;
    ToTheMenu(player);
    LivesManager::StartInfiniteLives(7200);
    // If this replaced the first grant, the mode would be over after the 3000 s closed. As it does
    // not, 7200 - 3000 = 4200 s remain.
    LivesManager::StartInfiniteLives(600);
    player.RelaunchAfter(3000s);
    player.Frame();
    EXPECT_TRUE(LivesManager::IsInfinite());
    EXPECT_COUNTDOWN(player, 4200);

    // 8000 s in all, past the 7200 s granted.
    player.RelaunchAfter(5000s);
    player.Frame();
    EXPECT_FALSE(LivesManager::IsInfinite()) << "it ended while the game was closed";
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_EQ(TimeShown(player), "FULL!");
}

TEST(Lives, TimeSpansPrintTheirComponentsWithoutSign) {
    // Components wrap and nothing carries over: 86461 s is a day, a minute and a second, and
    // without a day in the format it prints 00:01:01. Text around the braces stays as it is.
    const struct {
        const char* format;
        double seconds;
        const char* text;
    } cases[] = {
        {"{0:mm\\:ss}", 1100, "18:20"},         {"{0:mm\\:ss}", -65, "01:05"},
        {"{0:hh\\:mm\\:ss}", 7199, "01:59:59"}, {"{0:hh\\:mm\\:ss}", 86400 + 61, "00:01:01"},
        {"in {0:mm\\:ss}!", 5, "in 00:05!"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FormatTimeSpan(each.format, TimeSpan::FromSeconds(each.seconds)), each.text) << each.format;
}

TEST(AddLivesPanel, AWatchedVideoGivesALifeAndClosingInAnyWayLeavesTheBoardFree) {
    Player player;
    ToTheMenu(player);
    TakeLives(3);
    player.Tap("Add lives");
    player.Wait(0.5s);
    ASSERT_TRUE(player.Sees("Add lives panel"));
    EXPECT_TRUE(AddLivesPanel::IsPanelOpened());
    EXPECT_EQ(player.Reads("Lives amount"), "2");

    player.Tap("Get a life");
    player.Frame();
    player.Tap("Close Button");
    player.Wait(1s);
    EXPECT_EQ(LivesManager::Lives(), 2) << "a video closed early earns nothing";
    EXPECT_FALSE(AddLivesPanel::IsPanelOpened());

    player.Tap("Add lives");
    player.Wait(0.5s);
    WatchForALife(player, 1s);
    EXPECT_EQ(LivesManager::Lives(), 3);
    EXPECT_FALSE(player.Sees("Add lives panel"));

    // The panel is driven directly here, since two hides in a row cannot be tapped on the screen.
    auto& panel = *UIController::GetPage<UIMainMenu>().livesPanel;
    std::vector<bool> heard;
    panel.Show([&](bool earned) { heard.push_back(earned); });
    panel.Hide();
    panel.Hide();
    player.Wait(1s);
    EXPECT_FALSE(AddLivesPanel::IsPanelOpened()) << "a second hide must not leave the board blocked";
    // One entry shows that the listener is told once, however often the panel is hidden, and false
    // that no life was earned.
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST(AddLivesPanel, EveryLanguageHasItsWordsAndTheyFit) {
    for (const char* locale : {"en-GB", "es", "de-AT", "ru", "ar", "he", "ja"}) {
        Player player{{.locale = locale}};
        ToTheMenu(player);
        TakeLives(5);
        player.Tap("Add lives");
        player.Wait(0.5s);
        for (const char* shown : {"Add lives panel", "Lives"})
            for (const Text* text : player.Find(shown)->GetComponentsInChildren<Text>())
                EXPECT_TRUE(text->Fits() && !text->HasMissingGlyph()) << locale << ": " << text->GetText();
        // A short grant is the quick way back to full lives, so that the pill shows its word for
        // full in this language.
        LivesManager::StartInfiniteLives(60);
        player.Wait(61s);
        if (std::string_view(locale) != "en-GB") {
            EXPECT_NE(TimeShown(player), "FULL!") << locale << ": full lives read in the player's language";
        }
        EXPECT_EQ(Localization::MissingKeys(), std::vector<std::string>{}) << locale;
    }
}

/// Every moment of play that takes or gives a life, through the screen.
class LivesInPlay : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so every one starts on the menu with its
    // own player and five lives.
    Player player;

    LivesInPlay() { ToTheMenu(player); }

    void StartFromMenu(const LevelData& level) {
        UseLevel(level);
        player.Tap("Play");
        // Long enough to pass the moment two seconds in when the life is taken, so callers go on
        // with one life less.
        player.Wait(2.5s);
        ASSERT_TRUE(GameController::IsGameActive());
    }

    /// A start with no life left waits on the add-lives panel; the life earned there starts the level and is
    /// spent on it.
    void EarnALifeToStart() {
        // Needs a count of 0 and a start just pressed. The three seconds below cover the closing
        // of the panel, the start and the taking two seconds into it, so the count goes from 0 to
        // 1 and back to 0.
        player.Wait(0.5s);
        EXPECT_FALSE(GameController::IsGameActive());
        WatchForALife(player, 3s);
        EXPECT_TRUE(GameController::IsGameActive());
        EXPECT_EQ(LivesManager::Lives(), 0) << "the life earned pays for the level";
    }

    template <class Page>
    void PlayTo(std::initializer_list<ElementPosition> cells) {
        // The cells must finish the board, won or lost to suit Page, as the wait below accepts
        // only that page.
        for (const ElementPosition cell : cells) ASSERT_TRUE(TapCell(player, cell));
        ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Page>(); }, 30s));
        // The page's buttons grow in after its offer.
        const char* offer = std::is_same_v<Page, UILevelComplete> ? "Get more" : "Revive";
        ASSERT_TRUE(player.WaitUntil([&] { return player.Sees(offer); }, 5s));
        player.Wait(1.5s);
    }
};

TEST_F(LivesInPlay, AStartFromTheMenuCostsALifeTwoSecondsIn) {
    UseLevel(OneBus());
    player.Tap("Play");
    // 1.9 s and then 2.1 s lie on either side of the two-second mark.
    player.Wait(1.9s);
    EXPECT_EQ(LivesManager::Lives(), 5);
    player.Wait(0.2s);
    EXPECT_EQ(LivesManager::Lives(), 4);
}

TEST_F(LivesInPlay, AMapLevelCostsALifeAndWithNoneOffersOneFirst) {
    UseLevel(OneBus());
    player.Tap("Map level 2");
    player.Wait(2.5s);
    ASSERT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(LivesManager::Lives(), 4);

    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1.5s);
    // The start and the quit have cost one each, so three are left to take.
    TakeLives(3);
    player.Tap("Map level 2");
    EarnALifeToStart();
}

TEST_F(LivesInPlay, WithNoLifeTheMenuOffersOneAndThenStartsTheLevel) {
    TakeLives(5);
    UseLevel(OneBus());
    player.Tap("Play");
    EarnALifeToStart();
}

TEST_F(LivesInPlay, TapToPlayCostsALifeAsPlayDoesAndWithNoneOffersOneFirst) {
    StartFromMenu(OneBus());
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    ASSERT_EQ(LivesManager::Lives(), 3);
    player.Tap("Tap to play");
    player.Wait(2.5s);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(LivesManager::Lives(), 2);

    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    // The second start and quit have brought 3 down to 1.
    TakeLives(1);
    ASSERT_EQ(LivesManager::Lives(), 0);
    player.Tap("Tap to play");
    EXPECT_TRUE(player.Sees("Add lives panel")) << "no free level at 0 lives";
    EarnALifeToStart();
}

TEST_F(LivesInPlay, AConfirmedQuitOrRestartCostsOne) {
    StartFromMenu(OneBus());
    player.Tap("Replay");
    player.Tap("Restart");
    player.Wait(1s);
    EXPECT_EQ(LivesManager::Lives(), 3);
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    EXPECT_EQ(LivesManager::Lives(), 2);
}

TEST_F(LivesInPlay, HomeAfterAWinGivesTheLifeBackAndNextTakesNone) {
    StartFromMenu(OneBus());
    PlayTo<UILevelComplete>({{0, 0}, {1, 0}, {2, 0}});
    player.Tap("Next");
    // Beyond the two seconds after which a start from the menu is charged, so a charge for the
    // next level would show.
    player.Wait(3s);
    EXPECT_EQ(LivesManager::Lives(), 4);

    PlayTo<UILevelComplete>({{0, 0}, {1, 0}, {2, 0}});
    player.Tap("Home");
    player.Wait(1s);
    EXPECT_EQ(LivesManager::Lives(), 5);
}

TEST_F(LivesInPlay, WinningTheLastLevelNextGoesHomeWithTheLifeBack) {
    // With endless levels there would be no last one. The player stands at index 1, the second of
    // the two levels set here, so Next has nowhere further to go.
    GameController::Data().infiniteLevels = false;
    LevelController::Instance()->database.levels = {OneBus(), OneBus()};
    player.Tap("Play");
    player.Wait(2.5s);
    ASSERT_EQ(LivesManager::Lives(), 4);
    PlayTo<UILevelComplete>({{0, 0}, {1, 0}, {2, 0}});
    player.Tap("Next");
    player.Wait(1.5s);
    EXPECT_TRUE(UIController::IsDisplayed<UIMainMenu>());
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_EQ(LevelController::MaxReachedLevelIndex(), 1) << "held at the last level";
}

TEST_F(LivesInPlay, ARevivedLevelCostsNothing) {
    StartFromMenu(NoMatch());
    PlayTo<UILevelFailed>({{0, 0}, {1, 0}, {2, 0}});
    player.Tap("Revive");
    player.Frame();
    player.Tap("Get Reward Button");
    player.Wait(3s);
    ASSERT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(LivesManager::Lives(), 4);
}

TEST_F(LivesInPlay, AfterALossReplayCostsOneMenuNoneAndReplayWithNoneOffersOne) {
    StartFromMenu(NoMatch());
    PlayTo<UILevelFailed>({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(player.Reads("Lives count"), "4") << "the page shows the lives";
    player.Tap("Replay");
    player.Wait(2s);
    EXPECT_EQ(LivesManager::Lives(), 3);

    // Taken while the replayed level runs, which can still be played to its end at 0 lives.
    TakeLives(3);
    PlayTo<UILevelFailed>({{0, 0}, {1, 0}, {2, 0}});
    player.Tap("Replay");
    player.Wait(0.5s);
    EXPECT_TRUE(UIController::IsDisplayed<UILevelFailed>());
    ASSERT_TRUE(player.Sees("Add lives panel"));
    WatchForALife(player, 1s);
    EXPECT_EQ(LivesManager::Lives(), 1);
    // Unlike a start from the menu, the earned life is not spent by itself here: the count stays
    // at 1 and the page stays open.
    EXPECT_TRUE(UIController::IsDisplayed<UILevelFailed>()) << "Replay is pressed again";

    player.Tap("Menu");
    player.Wait(1.5s);
    EXPECT_EQ(LivesManager::Lives(), 1);
    EXPECT_TRUE(UIController::IsDisplayed<UIMainMenu>());
}

TEST_F(LivesInPlay, InfiniteLivesMakeEveryTakingFree) {
    LivesManager::StartInfiniteLives(3600);
    StartFromMenu(NoMatch());
    PlayTo<UILevelFailed>({{0, 0}, {1, 0}, {2, 0}});
    player.Tap("Replay");
    player.Wait(2s);
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    // The start, the replay and the quit would otherwise have brought the count down to 2.
    EXPECT_EQ(LivesManager::Lives(), 5);
}

} // namespace
} // namespace Testing
