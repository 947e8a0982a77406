/*
 * Runs the game from its launch through Player and checks what the screen reads while loading,
 * after a quit, after a crash and under the message canvas.
 */
#include "framework/currency/currencies_controller.h"
#include "framework/ui/system_message.h"
#include "platform/ui/rect_transform.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(StartUp, TheLoadingScreenStaysTwoSecondsThenLeavesTheGameSceneWithItsMusic) {
    Player player{{.skipLoading = false}};
    player.Wait(1.9s);
    EXPECT_EQ(player.Reads("Loading screen"), "Loading..");
    player.Wait(0.9s);
    EXPECT_FALSE(player.Sees("Loading screen"));
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(player.audio->Count("music"), 1);
}

TEST(StartUp, CoinsSurviveAQuitAndOnceAutoSavedACrash) {
    Player player;
    CurrenciesController::Add(CurrencyType::Coins, 1200);
    player.RelaunchAfter(1h);
    // 1.25K stands for 1250, so 50 coins were there before the 1200; taking 1000 away leaves the
    // 250 read after the crash.
    EXPECT_EQ(player.Reads("Coins"), "1.25K");

    CurrenciesController::Substract(CurrencyType::Coins, 1000);
    // Long enough for an auto-save to run, since a crash gives no chance to save on the way out.
    player.Wait(16s);
    player.CrashAndRelaunch();
    EXPECT_EQ(player.Reads("Coins"), "250");
}

TEST(MessageCanvas, TheLoadingPanelShowsAfterAFadedToastAndBlocksTheScreen) {
    Player player;
    SystemMessage::ShowMessage("Hello");
    player.Frame();
    player.Tap("Toast");
    player.Wait(0.4s);
    EXPECT_FALSE(player.Sees("Toast"));

    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage("Busy");
    // Aims at the button's place on the screen, where the panel has to take the tap.
    player.TapAt(RectTransform::Of(*player.Find("Settings")).WorldCenter());
    player.Wait(0.4s);
    EXPECT_EQ(player.Reads("Loading panel"), "Busy");
    EXPECT_FALSE(player.Sees("Settings page"));
}

} // namespace
} // namespace Testing
