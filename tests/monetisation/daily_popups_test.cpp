/*
 * Checks which popup opens by itself on the menu, when it does, and what a purchase or a visit
 * made from it leaves behind. The first half tests the rules on a Stage, or for the shop rotation
 * a Player, by writing preferences and moving the clock. The second half plays the game: a launch
 * set up before the start, the first level left for the menu, then waits around the popup's delay.
 * Session count and install time, set before launch, decide whether the cross-promotion or the
 * shop promotion comes first.
 */
#include "gameplay/flow/game_controller.h"
#include "monetisation/popups/pop_up_manager.h"
#include "monetisation/popups/shop_popup_reward_holder.h"
#include "monetisation/promo/promo_preferences.h"
#include "monetisation/review/rating_service.h"
#include "platform/core/preferences.h"
#include "platform/desktop/ffmpeg_video_decoder.h"
#include "platform/desktop/local_review.h"
#include "screens/popups/dynamic_video_popup.h"
#include "tests/monetisation/shopper.h"

namespace Testing {
namespace {

// The rules, on a stage of their own: the preferences and the clock are all they read.

CrossPromotionAppsInfo Apps(int timeIntervalInHours = 0, bool isDebug = false) {
    CrossPromotionAppsInfo info;
    info.timeIntervalInHours = timeIntervalInHours;
    info.isDebug = isDebug;
    // Y and Z share this type and X does not, which lets a Medium and a Low app outscore a High
    // one.
    info.currentGameType = GameTypeEnum::Puzzle;
    // The worked example: X scores 4, Y and Z 6 each.
    info.appsInfo = {
        {.id = "x",
         .gameType = GameTypeEnum::Sports,
         .promotionPriority = AppPromotionPriority::High,
         .appName = "X"},
        {.id = "y",
         .gameType = GameTypeEnum::Puzzle,
         .promotionPriority = AppPromotionPriority::Medium,
         .appName = "Y"},
        {.id = "z",
         .gameType = GameTypeEnum::Puzzle,
         .promotionPriority = AppPromotionPriority::Low,
         .appName = "Z",
         .specialPriorityValue = 2},
    };
    return info;
}

TEST(CrossPromotionRules, TheFirstPopupWaitsForADayOrTheThirdSession) {
    struct Case {
        double hoursSinceInstall;
        int sessions;
        bool isDebug;
        bool shows;
    };
    // Each limit is tried alone: 23.9 hours with two sessions misses both, 24 hours needs no
    // sessions, and three sessions need only an hour. In debug the wait ends between 0.39 and 0.41
    // hours, about 24 minutes.
    for (const Case& c : {Case{23.9, 2, false, false}, Case{24, 0, false, true}, Case{1, 3, false, true},
                          Case{0.39, 0, true, false}, Case{0.41, 0, true, true}}) {
        Stage stage;
        // Has to come before the clock moves, or no hours would have passed since the install.
        PopupPreferenceManager::RecordInstallTimeIfNeeded();
        for (int i = 0; i < c.sessions; ++i) PopupPreferenceManager::IncrementSessionCount();
        stage.clock->Advance(c.hoursSinceInstall * 3600);
        const CrossPromotionAppsInfo info = Apps(0, c.isDebug);
        EXPECT_EQ(CrossPromoPopupHandler(info).ShouldShowFirstPromo(), c.shows)
            << c.hoursSinceInstall << " hours, " << c.sessions << " sessions";
    }
}

TEST(CrossPromotionRules, ADamagedInstallTimeCountsAsNoneAndIsRecordedAnew) {
    Stage stage;
    Preferences::SetString(PopupPreferenceManager::INSTALL_TIME_KEY, "the day before yesterday");
    Preferences::SetInt(PopupPreferenceManager::SESSION_COUNT_KEY, 2);
    // An unreadable time falls back to now, so a damaged entry cannot make the first popup due
    // early.
    EXPECT_EQ(PopupPreferenceManager::GetInstallTime(), DateTime::Now());
    EXPECT_EQ(stage.log.Count("could not be read, and counts as none"), 1);

    PopupPreferenceManager::RecordInstallTimeIfNeeded();
    // Recording a new install time also resets the sessions: the two saved above no longer count
    // towards the third.
    EXPECT_EQ(PopupPreferenceManager::GetSessionCount(), 0);
    // With the sessions at zero, the full day alone has to make the popup due.
    stage.clock->Advance(24 * 3600);
    EXPECT_TRUE(CrossPromoPopupHandler(Apps()).ShouldShowFirstPromo()) << "a day from the mended time";
}

TEST(CrossPromotionRules, PopupsKeepTheirIntervalAndZeroMeansSixHours) {
    struct Case {
        int interval;
        double hoursSinceLast;
        bool shows;
    };
    // The limit is inclusive: with an interval of 0, 5.9 hours is too early and exactly 6 is
    // enough, and 12 behaves the same at 11.9 and 12.
    for (const Case& c : {Case{0, 5.9, false}, Case{0, 6, true}, Case{12, 11.9, false}, Case{12, 12, true}}) {
        Stage stage;
        const CrossPromotionAppsInfo info = Apps(c.interval);
        // Without a saved time there is no interval to wait out, whatever its length.
        EXPECT_TRUE(CrossPromoPopupHandler(info).ShouldShowPopup()) << "nothing was shown yet";
        CrossPromoPreferenceManager::SaveLastShownTime(DateTime::Now());
        stage.clock->Advance(c.hoursSinceLast * 3600);
        EXPECT_EQ(CrossPromoPopupHandler(info).ShouldShowPopup(), c.shows)
            << c.interval << ", " << c.hoursSinceLast;
    }
}

TEST(CrossPromotionRules, TheBestScoreWinsTheEarliestBreaksATieAndTheLastShownStandsAside) {
    Stage stage;
    const CrossPromotionAppsInfo info = Apps();
    const CrossPromoPopupHandler handler(info);
    const auto all = handler.GetActiveApps();
    // Y and Z tie at 6, and Y comes first in the list.
    EXPECT_EQ(handler.SelectAppForPromotion(all)->id, "y");
    CrossPromoPreferenceManager::SaveLastShownAppId("y");
    // With Y set aside the choice falls to Z with 6, not to X with 4.
    EXPECT_EQ(handler.SelectAppForPromotion(all)->id, "z");
    EXPECT_EQ(handler.SelectAppForPromotion({all[1]})->id, "y") << "an only app shows every time";
}

TEST(CrossPromotionRules, AVisitedAppHidesForTwoDaysAndItsRecordIsThenDropped) {
    Stage stage;
    const CrossPromotionAppsInfo info = Apps();
    CrossPromoPopupHandler handler(info);
    const auto all = handler.GetActiveApps();
    // Visits are stored under the app's name, while the last shown app above is stored under its
    // id; the two must not be mixed up.
    handler.SaveAppVisited("Y");
    handler.SaveAppVisited("Y"); // the later visit replaces the earlier
    EXPECT_EQ(CrossPromoPreferenceManager::GetVisitedList().visitedApps.size(), 1u);
    EXPECT_EQ(CrossPromoPreferenceManager::FilterVisitedApps(all), (std::vector{all[0], all[2]}));

    // 47 hours is still inside the two days, so Y stays out and two apps remain. The two hours
    // added below make 49, past the limit.
    stage.clock->Advance(47 * 3600);
    EXPECT_EQ(CrossPromoPreferenceManager::FilterVisitedApps(all).size(), 2u);
    stage.clock->Advance(2 * 3600);
    EXPECT_EQ(CrossPromoPreferenceManager::FilterVisitedApps(all), all);
    EXPECT_TRUE(CrossPromoPreferenceManager::GetVisitedList().visitedApps.empty());

    // Three kinds of damage: text that is no JSON, a field of the wrong type, and a time that
    // cannot be read. Each must count as no visits, so that a bad entry hides no app.
    for (const char* damaged : {"not json", "{\"visitedApps\": 3}",
                                "{\"visitedApps\": [{\"appName\": \"Y\", \"limitedTillTime\": \"soon\"}]}"}) {
        Preferences::SetString(CrossPromoPreferenceManager::VISITED_APPS_KEY, damaged);
        EXPECT_EQ(CrossPromoPreferenceManager::FilterVisitedApps(all), all) << damaged;
    }
    EXPECT_EQ(stage.log.TakeErrors("The preference VisitedAppsData: visitedApps: expected a list"), 1);
}

TEST(ShopPromotionRules, TheRotationSkipsWhatIsOwnedAndStartsAgainAfterAFruitlessPass) {
    struct Case {
        int lastShown;
        ProductKeyType owned;
        int expected; ///< -1 for none
    };
    // StarterPack and NoAds are kept once bought; GoldSmall never is.
    ShopPromotionPopUps popups;
    // The order gives the indexes used below: GoldSmall 0, StarterPack 1, NoAds 2.
    for (ProductKeyType key : {ProductKeyType::GoldSmall, ProductKeyType::StarterPack, ProductKeyType::NoAds})
        popups.shopDataInfos.push_back({.productKeyType = key});
    // The search starts one after the last shown. After 0 with StarterPack owned it skips 1 and
    // gives 2. After 1 with NoAds owned it reaches the end and gives none, without going round to
    // 0 in the same call. After -1, or after 2 at the end of the list, it starts from 0.
    for (const Case& c : {Case{0, ProductKeyType::StarterPack, 2}, Case{1, ProductKeyType::NoAds, -1},
                          Case{-1, ProductKeyType::NoAds, 0}, Case{2, ProductKeyType::NoAds, 0}}) {
        Player player;
        ShopPromoPreferenceManager::SaveLastShownIndex(c.lastShown);
        IAPManager::ProductSave(c.owned).value = true;
        ShopItemPromoHandler handler(popups);
        const ShopDataInfo* next = handler.GetNextShopDataInfo();
        // The handler returns a pointer into popups.shopDataInfos, so subtracting the start of
        // that vector gives the index.
        EXPECT_EQ(next ? static_cast<int>(next - popups.shopDataInfos.data()) : -1, c.expected)
            << c.lastShown;
        // The handler saves its choice as the new last shown. A pass that finds nothing saves -1,
        // which is why the next call below begins at the first item again.
        EXPECT_EQ(ShopPromoPreferenceManager::GetLastShownIndex(), c.expected == -1 ? -1 : c.expected);
        if (c.expected == -1) {
            EXPECT_EQ(handler.GetNextShopDataInfo(), &popups.shopDataInfos[0]);
        }
    }
}

TEST(ShopPromotionRules, TheOriginalPriceGrowsByTheDiscountInExactDecimals) {
    // Prices are in hundredths and the discount is added on top: 499 plus 50 percent is 748.5,
    // shown as 7.485. A third decimal is kept when there is one, while 200 becomes 3.00 with two.
    EXPECT_EQ(ShopPopupRewardHolder::HigherPriceText("USD", 499, 50), "USD 7.485");
    EXPECT_EQ(ShopPopupRewardHolder::HigherPriceText("EUR", 200, 50), "EUR 3.00");
    EXPECT_EQ(ShopPopupRewardHolder::HigherPriceText("USD", 999, 60), "USD 15.984");
}

// The popups in the game, played through the screen.

/// A player who installed the game an hour ago and has come back to it `sessions` times since.
void InstalledEarlier(int sessions) {
    // An hour is well short of the day the cross-promotion waits for, so the session count alone
    // decides whether it is due.
    PopupPreferenceManager::SaveDateTime(PopupPreferenceManager::INSTALL_TIME_KEY,
                                         DateTime::Now().AddHours(-1));
    Preferences::SetInt(PopupPreferenceManager::SESSION_COUNT_KEY, sessions);
}

PlayerSetup Returning(int sessions) {
    // Everything is set before the launch, because the game reads the preferences and services
    // from its start. The real decoder is provided so that the promoted video actually plays.
    return {.beforeLaunch =
                [sessions] {
                    Services::Provide<VideoDecoder>(std::make_shared<FfmpegVideoDecoder>());
                    InstalledEarlier(sessions);
                },
            .dailyPopups = true};
}

void LeaveTheFirstLevel(Player& player) {
    // A new player starts inside a level, and the popups wait for the menu, so the tests first
    // have to quit to it.
    player.Wait(1s);
    player.Tap("Menu");
    player.Tap("Quit");
}

DynamicVideoPopup* VideoPopup() {
    const auto popups = FindComponents<DynamicVideoPopup>();
    // Looked up afresh on each call, since a kept pointer would dangle once the popup closes. Null
    // means that none is open.
    return popups.empty() ? nullptr : popups.front();
}

TEST(DailyPopups, ANewPlayerGetsAShopPromotionASecondAfterTheMenuShows) {
    Player player({.dailyPopups = true});
    LeaveTheFirstLevel(player);
    // Together with the 0.3 seconds below this brackets the delay: nothing at 0.9 seconds, the
    // popup at 1.2.
    player.Wait(0.9s);
    EXPECT_FALSE(player.Sees("Buy promoted pack"));
    player.Wait(0.3s);
    EXPECT_FALSE(VideoPopup()) << "the cross-promotion waits for a day or the third session";
    EXPECT_TRUE(player.Sees("Buy promoted pack"));
    EXPECT_EQ(ShopPromoPreferenceManager::GetLastShownIndex(), 0);

    player.Tap("Close");
    player.Wait(0.6s);
    EXPECT_FALSE(player.Sees("Buy promoted pack"));
    EXPECT_TRUE(player.Sees("Play")) << "the menu is reachable again";
}

TEST(DailyPopups, AReturningPlayerSeesTheCrossPromotionAndItsStorePageHidesTheAppForTwoDays) {
    Player player(Returning(3));
    LeaveTheFirstLevel(player);
    player.Wait(1.5s);
    ASSERT_TRUE(VideoPopup());
    EXPECT_EQ(VideoPopup()->AppInfo()->appName, "Pebble Park");
    EXPECT_FALSE(player.Sees("Buy promoted pack")) << "one daily popup at a time";
    // The video is decoded by a worker whose pace the game clock does not set, so the test waits
    // for the texture to change instead of for a fixed time.
    ASSERT_TRUE(player.WaitForWorker([] { return VideoPopup()->VideoRenderTexture()->Version() > 1; }));

    // The tap opens the store page and records the visit that hides this app after the relaunch.
    player.Tap("Play promoted app");
    EXPECT_EQ(player.device->openedLinks, std::vector<std::string>{"https://example.com/apps/pebble-park"});
    player.Wait(0.5s);
    EXPECT_FALSE(VideoPopup());

    // Seven hours on the interval has passed; the visited app stays hidden, so the other one shows.
    player.RelaunchAfter(7h);
    LeaveTheFirstLevel(player);
    player.Wait(1.5s);
    ASSERT_TRUE(VideoPopup());
    EXPECT_EQ(VideoPopup()->AppInfo()->appName, "Kite Cup");
    player.Tap("Close");
    player.Wait(0.5s);
    EXPECT_FALSE(VideoPopup());
}

TEST(DailyPopups, ABrokenVideoLeavesThePopupOpenWithItsButtons) {
    Player player({.beforeLaunch =
                       [] {
                           struct Broken final : VideoDecoder {
                               std::unique_ptr<VideoStream> Open(const std::string&,
                                                                 Vector2Int size) override {
                                   // Opens a path that does not exist with the real decoder, so
                                   // the popup meets a genuine failure to open rather than a
                                   // made-up result.
                                   return FfmpegVideoDecoder().Open("/nowhere/missing.mp4", size);
                               }
                           };
                           Services::Provide<VideoDecoder>(std::make_shared<Broken>());
                           InstalledEarlier(3);
                       },
                   .dailyPopups = true});
    LeaveTheFirstLevel(player);
    player.Wait(2s);
    ASSERT_TRUE(VideoPopup());
    EXPECT_FALSE(player.Sees("Loading")) << "no spinner for a video that will never come";
    player.Tap("Close");
    player.Wait(0.5s);
    EXPECT_FALSE(VideoPopup());
    EXPECT_TRUE(player.Sees("Play"));
}

TEST(DailyPopups, BothPopupsFitATabletsWindowAndClose) {
    // No sessions leaves the cross-promotion not yet due and brings the shop promotion; three
    // sessions bring the cross-promotion.
    for (const int sessions : {0, 3}) {
        SCOPED_TRACE(sessions ? "the cross-promotion" : "the shop promotion");
        Player player({.screen = {768, 1024},
                       .beforeLaunch = [sessions] { InstalledEarlier(sessions); },
                       .dailyPopups = true});
        LeaveTheFirstLevel(player);
        player.Wait(1.5s);
        ASSERT_TRUE(player.Sees(sessions ? "Play promoted app" : "Buy promoted pack"));
        player.Tap("Close");
        player.Wait(0.6s);
        EXPECT_TRUE(player.Sees("Play"));
    }
}

TEST(DailyPopups, APopupWhoseDelayEndsInALevelIsNotShown) {
    Player player({.dailyPopups = true});
    LeaveTheFirstLevel(player);
    // Half of the popup's one-second delay, so the level starts while the popup is still pending.
    // The two seconds that follow outlast the rest.
    player.Wait(0.5s);
    player.Tap("Play");
    player.Wait(2s);
    ASSERT_TRUE(GameController::IsGameActive());
    EXPECT_FALSE(player.Sees("Buy promoted pack"));
    // A default DateTime means that no promotion was ever shown, so the skipped popup does not use
    // up its interval.
    EXPECT_EQ(ShopPromoPreferenceManager::GetLastShownTime(), DateTime()) << "nothing counts as shown";
}

void BuyThePromotedPack(Player& player) {
    // Quits the first level itself, so it has to be called right after a launch. It returns once
    // the purchase is confirmed, before the store's answer has been handled; callers wait for that
    // themselves.
    LeaveTheFirstLevel(player);
    player.Wait(1.5s);
    player.Tap("Buy promoted pack");
    player.Frame();
    ASSERT_TRUE(player.Sees("Test purchase"));
    player.Tap("Buy");
}

TEST(DailyPopups, TheStarterPackBoughtInItsPopupIsGrantedOnceAndNeverPromotedAgain) {
    Shopper player(true);
    const int coins = Coins();
    BuyThePromotedPack(player);
    ASSERT_TRUE(
        player.WaitUntil([] { return IAPManager::ProductSave(ProductKeyType::StarterPack).value; }, 5s));
    player.Wait(0.5s);
    EXPECT_EQ(Coins(), coins + 1500) << "granted once, at once";
    EXPECT_TRUE(player.Sees("Buy promoted pack")) << "it closes two seconds after the purchase";
    // With the half second above this makes 3.1 seconds, past the two after which the popup
    // closes.
    player.Wait(2.6s);
    EXPECT_FALSE(player.Sees("Buy promoted pack"));

    // A crash rather than a normal relaunch, so the coins and the ownership must already have been
    // saved when the purchase was granted.
    player.CrashAndRelaunch();
    // A purchase the store thinks unfinished would be delivered again once it is ready, so the
    // coins are compared only after that.
    ASSERT_TRUE(player.WaitUntil([] { return IAPManager::IsInitialized(); }));
    player.Wait(1s);
    EXPECT_EQ(Coins(), coins + 1500) << "on disk before the store heard it was complete";
    EXPECT_TRUE(IAPManager::ProductSave(ProductKeyType::StarterPack).value);
    EXPECT_FALSE(ShopItemPromoHandler::IsAvailableForPromotion(ProductKeyType::StarterPack));
}

TEST(DailyPopups, APackPaidInItsPopupButAnsweredOnlyAtTheNextStartIsGrantedThereOnce) {
    Shopper player(true);
    const int coins = Coins();
    // The payment goes through but its answer is held back, which leaves a paid pack that the game
    // has not heard of.
    player.Store()->faults.stallAnswers = true;
    BuyThePromotedPack(player);
    player.Wait(1s);
    EXPECT_EQ(Coins(), coins);

    // The popup is gone with the launch; its holder is not there to hear the answer.
    player.Store()->faults.stallAnswers = false;
    player.Relaunch();
    player.Wait(1s);
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_TRUE(IAPManager::ProductSave(ProductKeyType::StarterPack).value);
    // A second start shows that the purchase was completed with the store and is not granted
    // again.
    player.Relaunch();
    player.Wait(1s);
    EXPECT_EQ(Coins(), coins + 1500);
}

/// The popups that open by themselves, as a player sees them: each covers the menu, and none may cover
/// another.
int PopupsOnScreen(const Player& player) {
    // Adds up the three yes-or-no checks, so the result runs from 0 to 3 and anything above 1 is
    // an overlap.
    return (VideoPopup() != nullptr) + player.Sees("Buy promoted pack") + player.Sees(RateApp::OBJECT_NAME);
}

/// The most popups seen at once over `duration`, frame by frame.
int MostPopupsAtOnce(Player& player, Seconds duration) {
    // Looks once before waiting and then every 0.1 seconds. The highest count is kept, so a second
    // popup that has gone again by the end still shows in the result.
    int most = PopupsOnScreen(player);
    for (Seconds waited{}; waited < duration; waited += 0.1s) {
        player.Wait(0.1s);
        most = std::max(most, PopupsOnScreen(player));
    }
    return most;
}

TEST(DailyPopups, ReturnsToTheForegroundOnTheMenuNeverOpenAPopupOverAnOpenOne) {
    Player player(Returning(3));
    LeaveTheFirstLevel(player);
    EXPECT_EQ(MostPopupsAtOnce(player, 1.5s), 1);
    ASSERT_TRUE(VideoPopup()) << "the cross-promotion is up";
    for (int back = 0; back < 3; ++back) {
        // Each return offers the shop promotion, whose interval has passed.
        ShopPromoPreferenceManager::SaveLastShownTime(DateTime());
        player.PauseFor(1min);
        // Still exactly one: the promotion is due on each return, yet gives way to the popup that
        // is open.
        EXPECT_EQ(MostPopupsAtOnce(player, 1.5s), 1) << "return " << back;
        EXPECT_TRUE(VideoPopup()) << "the first popup stays until it is closed";
    }

    // Once it is closed, the next return may bring the promotion.
    player.Tap("Close");
    player.Wait(0.5s);
    // The promotions refused during the three returns were dropped, not queued, so closing the
    // popup brings none of them up.
    EXPECT_EQ(PopupsOnScreen(player), 0);
    ShopPromoPreferenceManager::SaveLastShownTime(DateTime());
    player.PauseFor(1min);
    EXPECT_EQ(MostPopupsAtOnce(player, 1.5s), 1);
    EXPECT_TRUE(player.Sees("Buy promoted pack"));
}

TEST(DailyPopups, TheFirstMenuVisitWithTheRatingDueOpensOnePopupAndNotTheOtherOverIt) {
    const auto review = std::make_shared<LocalReview>();
    Player player(
        {.beforeLaunch = [review] { Services::Provide<ReviewService>(review); }, .dailyPopups = true});
    // The review service answers on its own thread. The test waits for it and then runs a frame
    // for the game to take the answer, which has to happen before the check below that a prompt
    // can be shown.
    review->Answers().WaitUntilIdle();
    player.Frame();
    // Two wins recorded by hand make the prompt due without playing any levels.
    RatingServiceInitModule::Instance().UpdateTotalWins(true);
    RatingServiceInitModule::Instance().UpdateTotalWins(true);
    ASSERT_TRUE(RatingServiceInitModule::Instance().CanShowRatePopup());

    // Leaving the first level for the menu brings both the rating prompt and the Starter Pack's turn.
    LeaveTheFirstLevel(player);
    // Two seconds cover the promotion's one-second delay, so it comes due while the rating prompt
    // is open and has to give way.
    EXPECT_EQ(MostPopupsAtOnce(player, 2s), 1);
    ASSERT_TRUE(player.Sees(RateApp::OBJECT_NAME)) << "the prompt opens with the menu";
    player.Tap("Close");
    player.Wait(0.5s);
    EXPECT_EQ(PopupsOnScreen(player), 0) << "the promotion did not wait behind it";
}

} // namespace
} // namespace Testing
