// The main menu's side buttons slide or grow in and out; a show and a hide that overlap must never leave a
// button stranded outside the screen or at nothing. Their captions read as one set.

#include "screens/menu/ui_main_menu_button.h"
#include "tests/player/player.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

struct MenuSideButtons : testing::Test {
    Stage stage;
    RectTransform& rect = RectTransform::Create("Side button");

    MenuSideButtons() { stage.frameTime = 0.05s; }
};

TEST_F(MenuSideButtons, ASlideAskedForAgainRunsOnceAndOneAskedBackTurnsRound) {
    rect.SetAnchoredPosition({100, 40});
    UIMainMenuButton side;
    side.rect = rect;
    side.showHideDuration = 0.4f;
    side.Init(-300);

    side.Hide(false);
    stage.Wait(0.2s);
    const float halfway = rect.AnchoredPosition().x;
    EXPECT_LT(halfway, 100);
    EXPECT_GT(halfway, -300);
    side.Hide(false);
    stage.Wait(0.25s);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-300, 40))
        << "the second hide neither restarts nor lengthens it";

    // Whichever was asked for last is where the button ends, however the calls overlapped.
    side.Show(false);
    stage.Wait(0.2s);
    side.Hide(false);
    stage.Wait(0.5s);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-300, 40));
    side.Show(false);
    stage.Wait(0.5s);
    side.Hide(false);
    stage.Wait(0.2s);
    side.Show(false);
    stage.Wait(0.5s);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 40));

    side.Hide(true);
    EXPECT_EQ(rect.AnchoredPosition().x, -300);
}

TEST_F(MenuSideButtons, AZoomAskedBackTurnsRoundAndEndsWhereItWasAskedLast) {
    rect.SetLocalScale(1.5f);
    ZoomUIMainMenuButton zoom;
    zoom.rect = rect;
    zoom.showHideDuration = 0.4f;
    zoom.Init();
    EXPECT_EQ(rect.LocalScale(), Vector3(0));

    zoom.Show(false);
    stage.Wait(0.2s);
    zoom.Hide(false);
    stage.Wait(0.5s);
    EXPECT_EQ(rect.LocalScale(), Vector3(0));
    zoom.Show(false);
    stage.Wait(0.5s);
    zoom.Hide(false);
    stage.Wait(0.2s);
    zoom.Show(false);
    stage.Wait(0.5s);
    EXPECT_EQ(rect.LocalScale(), Vector3(1.5f));
}

/// All in capitals: at least two letters and none of them small.
bool IsAllCapitals(std::string_view text) {
    int capitals = 0;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') return false;
        if (c >= 'A' && c <= 'Z') ++capitals;
    }
    return capitals >= 2;
}

TEST(MenuSideCaptions, ShareOneCaseInEveryLatinLanguage) {
    for (const char* locale : {"en", "es", "de"}) {
        SCOPED_TRACE(locale);
        Player player{{.locale = locale}};
        player.LeaveTheTutorial();
        int capitals = 0;
        std::string captions;
        for (const char* button : {"Store", "No ads", "Skins", "Profile"}) {
            const std::string caption = player.Reads(button);
            capitals += IsAllCapitals(caption);
            captions += caption + "; ";
        }
        EXPECT_TRUE(capitals == 0 || capitals == 4) << captions;
    }
}

} // namespace
} // namespace Testing
