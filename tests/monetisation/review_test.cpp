/*
 * Checks when the game may ask for a store review and what is recorded once it has. The review is
 * requested at the launch and answered from another thread, so the answer must be awaited and a
 * frame run before the rating service can use it. The first test seeds the stored counts and dates
 * before the launch and calls the service directly; the second goes through the popup on the way
 * back to the menu.
 */
#include "gameplay/flow/game_controller.h"
#include "monetisation/review/rating_service.h"
#include "platform/core/date_time.h"
#include "platform/core/preferences.h"
#include "platform/desktop/local_review.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Platform::LocalReview;
using Rating = RatingServiceInitModule;

/// The clock's start, 2025-03-05, less so many days.
int64_t DaysAgo(int days) {
    // With a start on 5 March, three days back is 2 March and six days back is 27 February, on
    // either side of the month's turn.
    return DateTime::FromUnixSeconds(1'741'168'800).ToUnixSeconds() - int64_t{days} * 86'400;
}

// The first three values are written to the preferences before the launch; without ratedAt no date
// is stored. A requestError other than 0 makes the review request fail.
struct Case {
    const char* name;
    int shownCount;
    int wins;
    std::optional<int64_t> ratedAt;
    int requestError;
    bool canShow;
};

TEST(ReviewThread, ShownAfterTwoWinsAtMostTwiceAndOncePerCalendarMonth) {
    // Calendar months count, not elapsed days: a review six days ago allows another because it
    // fell in February, while one three days ago does not.
    const Case cases[] = {
        {"fresh install, two wins", 0, 2, std::nullopt, 0, true},
        {"one win", 0, 1, std::nullopt, 0, false},
        {"shown twice already", 2, 5, std::nullopt, 0, false},
        {"shown earlier this month", 1, 5, DaysAgo(3), 0, false},
        {"shown last month", 1, 5, DaysAgo(6), 0, true},
        {"no review to be had", 0, 5, std::nullopt, 3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto review = std::make_shared<LocalReview>();
        review->requestError = test.requestError;
        Player player({.beforeLaunch = [&] {
            Services::Provide<ReviewService>(review);
            // Stored before the launch, since the shown count already decides then whether a
            // review is requested at all.
            Preferences::SetInt(Rating::rateAppShownCount, test.shownCount);
            Preferences::SetInt(Rating::totalWinsForRating, test.wins);
            if (test.ratedAt) Preferences::SetInt(Rating::timeOfRating, static_cast<int>(*test.ratedAt));
        }});
        review->Answers().WaitUntilIdle();
        player.Frame();
        Rating& rating = Rating::Instance();
        EXPECT_EQ(rating.CanShowRatePopup(), test.canShow);
        // Loading depends on the shown count and the request, not on the wins: the case with one
        // win loads a review and still may not show it.
        EXPECT_EQ(player.log.Count("Loaded Review"), test.shownCount < 2 && test.requestError == 0 ? 1 : 0);
        // Only the review from earlier this month meets this condition.
        if (test.ratedAt && !test.canShow) {
            EXPECT_EQ(player.log.Count("Months remaining: 0"), 1);
        }

        // Called in the refused cases too, where the launch count of 0 proves that the service
        // checks the rules itself.
        rating.TryShowGameReview();
        review->Answers().WaitUntilIdle();
        player.Frame();
        EXPECT_EQ(review->launchCount, test.canShow ? 1 : 0);
        if (!test.canShow) continue;
        EXPECT_EQ(Preferences::GetInt(Rating::rateAppShownCount), test.shownCount + 1);
        EXPECT_FALSE(Preferences::HasKey(Rating::totalWinsForRating));
        EXPECT_EQ(Preferences::GetInt(Rating::timeOfRating), DateTime::UtcNow().ToUnixSeconds());

        // The request is used up: the same launch offers no second review, whatever the wins.
        rating.UpdateTotalWins(true);
        rating.UpdateTotalWins(true);
        EXPECT_FALSE(rating.CanShowRatePopup());
    }
}

TEST(ReviewThread, TheRatingPopupComesOnTheReturnToTheMenuAfterTwoWins) {
    const auto review = std::make_shared<LocalReview>();
    // Stalled before the launch, so that the request made there stays open while the two wins are
    // counted.
    review->Answers().SetStalled(true);
    Player player({.beforeLaunch = [review] { Services::Provide<ReviewService>(review); }});
    Rating::Instance().UpdateTotalWins(true);
    Rating::Instance().UpdateTotalWins(true);
    player.Frame(2);
    EXPECT_FALSE(Rating::Instance().CanShowRatePopup()) << "the request has not been answered yet";
    // Back to no wins, so that the next one really is the first and the popup must stay away.
    Rating::Instance().ResetTotalWin();
    review->Answers().SetStalled(false);
    review->Answers().WaitUntilIdle();
    player.Frame();
    Rating::Instance().UpdateTotalWins(true);
    GameController::ReturnToMenu();
    player.Wait(1s);
    EXPECT_FALSE(player.Sees(RateApp::OBJECT_NAME)) << "after one win";

    Rating::Instance().UpdateTotalWins(true);
    GameController::ReturnToMenu();
    player.Wait(1s);
    ASSERT_TRUE(player.Sees(RateApp::OBJECT_NAME));
    player.Tap("Close");
    player.Frame();
    EXPECT_FALSE(player.Sees(RateApp::OBJECT_NAME));
    EXPECT_FALSE(Preferences::HasKey(Rating::totalWinsForRating)) << "closing starts the count again";
    // Closing launched no review, so the loaded one remains for the second popup in this same
    // launch.
    EXPECT_EQ(review->launchCount, 0);

    Rating::Instance().UpdateTotalWins(true);
    Rating::Instance().UpdateTotalWins(true);
    GameController::ReturnToMenu();
    player.Wait(1s);
    player.Tap("Rate");
    review->Answers().WaitUntilIdle();
    player.Frame();
    EXPECT_FALSE(player.Sees(RateApp::OBJECT_NAME));
    EXPECT_EQ(review->launchCount, 1);
    // One, although the popup appeared twice: the closed one did not count as shown.
    EXPECT_EQ(Preferences::GetInt(Rating::rateAppShownCount), 1);
}

} // namespace
} // namespace Testing
