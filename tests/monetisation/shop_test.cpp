/*
 * Drives the shop from two sides: handlers of the daily bundle are called directly under a clock
 * the test sets, and purchases are made by tapping through the running game. The handler tests
 * make a fresh TodaysBundleHandler whenever they want to know what was saved, since the handlers
 * meet only through the save. The page tests go from the menu to the store, scroll an offer into
 * reach, buy it on the test sheet and compare balances with those read beforehand. Several then
 * relaunch, so that a purchase must survive in the save or the store's receipts and must not be
 * credited twice.
 */
#include "framework/save/pellio_save.h"
#include "gameplay/powerups/pu_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/popups/shop_item_promo_handler.h"
#include "monetisation/shop/todays_bundle.h"
#include "platform/ui/controls/scroll_rect.h"
#include "tests/monetisation/shopper.h"

namespace Testing {
namespace {

/// 2025-03-05 at midnight UTC, the test clock's first day.
constexpr int64_t FIRST_DAY = 1'741'132'800;
constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 60 * MINUTE;

// Takes an offset from midnight of the first day, not from the present time, so calls don't add
// up; 24 * HOUR or more lands on 2025-03-06.
void SetTime(Player& player, int64_t secondsAfterFirstMidnight) {
    player.clock->SetUnixSeconds(FIRST_DAY + secondsAfterFirstMidnight);
}

std::string BundleFile() {
    return PellioSave::SaveDirectory() + "/TodaysBundleInfo.json";
}

TEST(TodaysBundle, OneOfferHoldsAllDayAndANewOneComesAfterMidnight) {
    Player player;
    SetTime(player, 23 * HOUR + 50 * MINUTE);
    TodaysBundleHandler handler(ShopDatabase::Shipped());
    const auto first = handler.GetTodaysBundle();
    ASSERT_TRUE(first);
    EXPECT_EQ(handler.GetTimeLeft(), "10M");
    EXPECT_EQ(first->Date(), DateTime(2025, 3, 5));
    EXPECT_TRUE(first->discountPercent == 20 || first->discountPercent == 30) << first->discountPercent;
    // The coins follow from the discount drawn: at 20 percent the base of 1000 stays 1000, and at
    // 30 it becomes 1100.
    EXPECT_EQ(first->coinsCount,
              TodaysBundleHandler::GetCoinsBasedOnDiscount(1000, 20, first->discountPercent));

    // A second call on the same day must return the same offer; the count of buyers is the one
    // value here that may have grown.
    const auto again = handler.GetTodaysBundle();
    ASSERT_TRUE(again);
    EXPECT_GE(again->usersBoughtCount, first->usersBoughtCount);
    EXPECT_EQ(again->discountPercent, first->discountPercent);

    // A second handler, as the promotion popup keeps, holds its copy from before the purchase.
    TodaysBundleHandler stale(ShopDatabase::Shipped());
    // This load has to come before the purchase: it gives the second handler a copy that is still
    // unsold.
    ASSERT_TRUE(stale.GetTodaysBundle());
    handler.PurchaseBundle();
    // Saving the unsold copy must not put the bundle back on sale. The check below uses a third
    // handler, so it sees what was stored and not what either of these two holds.
    stale.SaveTodaysBundle();
    EXPECT_FALSE(TodaysBundleHandler(ShopDatabase::Shipped()).GetTodaysBundle())
        << "a stale copy undid the sale";
    EXPECT_EQ(handler.GetTimeLeft(), "");

    // From 23:50 this leads to 00:10 on the next day, so the sold bundle's date has passed and a
    // new one is due.
    player.clock->ShiftCalendar(20 * MINUTE);
    TodaysBundleHandler tomorrow(ShopDatabase::Shipped());
    const auto next = tomorrow.GetTodaysBundle();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Date(), DateTime(2025, 3, 6));
    EXPECT_FALSE(next->isPurchased);
    // Ten minutes into the day the count has had five minutes' worth of rise.
    const ShopItemInfoSO& item =
        *ShopDatabase::Shipped().GetShopItemByProductKeyType(ProductKeyType::TodaysPack);
    EXPECT_GE(next->usersBoughtCount, item.usersBoughtMinCount);
    EXPECT_LT(next->usersBoughtCount, item.usersBoughtMinCount + 5);

    // Setting the clock back a day keeps the stored bundle and offers it as before.
    player.clock->ShiftCalendar(-24 * HOUR);
    // It is now 00:10 on 5 March while the stored bundle is dated 6 March. A bundle dated ahead of
    // the clock stays on offer, so turning the clock back draws no further one.
    const auto back = TodaysBundleHandler(ShopDatabase::Shipped()).GetTodaysBundle();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Date(), DateTime(2025, 3, 6));
}

// Hours are cut down, not rounded: at 22:59 there are 61 minutes left, which read "1H". At 23:00
// exactly 60 are left and the text has already changed to minutes, so it is "60M" and not "1H".
TEST(TodaysBundle, TimeLeftReadsHoursAboveAnHourAndMinutesFromAnHourDown) {
    Player player;
    struct Case {
        int64_t at;
        const char* reads;
    };
    for (const Case test : {Case{10 * HOUR, "14H"},
                            {22 * HOUR + 59 * MINUTE, "1H"},
                            {23 * HOUR, "60M"},
                            {23 * HOUR + 30 * MINUTE, "30M"}}) {
        SetTime(player, test.at);
        TodaysBundleHandler handler(ShopDatabase::Shipped());
        ASSERT_TRUE(handler.GetTodaysBundle());
        EXPECT_EQ(handler.GetTimeLeft(), test.reads) << test.at / MINUTE << " minutes into the day";
    }
}

// Halves go to the even ten: 25 is 2.5 tens and becomes 20, while 35 is 3.5 tens and becomes 40.
// 15 becomes 20 for the same reason, so rounding halves up would fail on 25 and rounding them down
// on 15 and 35.
TEST(TodaysBundle, DiscountsGoInTensWithHalvesToEvenAndCoinsRiseToHundreds) {
    Player player;
    for (const auto& [drawn, discount] : {std::pair{24, 20}, {25, 20}, {35, 40}, {36, 40}, {15, 20}})
        EXPECT_EQ(TodaysBundleHandler::GetDiscountPercent(drawn, 0), discount) << drawn;
    EXPECT_EQ(TodaysBundleHandler::GetCoinsBasedOnDiscount(1000, 20, 30), 1100);
    EXPECT_EQ(TodaysBundleHandler::GetCoinsBasedOnDiscount(1000, 20, 20), 1000);
}

TEST(TodaysBundle, ADamagedRecordCountsAsNoneAndIsDrawnAnew) {
    Player player;
    // Three kinds of damage: JSON that breaks off, a number out of its range, and a date that is
    // no date. The last two parse as JSON, so the values have to be checked as well.
    for (const char* damaged : {"{\"usersBoughtCount\": ", R"({"discountPercent": -40, "isAvailable": true})",
                                R"({"date": "last tuesday", "isAvailable": true})"}) {
        SCOPED_TRACE(damaged);
        // Written before the handler is made, and anew in each pass, because the pass before has
        // left a freshly drawn bundle behind.
        Files::WriteAtomically(BundleFile(), damaged);
        const auto bundle = TodaysBundleHandler(ShopDatabase::Shipped()).GetTodaysBundle();
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->Date(), DateTime::Today());
        EXPECT_GE(bundle->discountPercent, 20);
        player.log.TakeErrors("Error loading data");
        player.log.TakeErrors("discountPercent: -40 is not between 0 and 100");
    }
}

/// Opens the store from the menu.
void OpenStore(Player& player) {
    // ToMenu leaves a level through its menu button, so this works from a launch that has begun in
    // a level, once for each launch, and not from a page.
    ToMenu(player);
    player.Tap("Store");
    player.Wait(1.5s);
}

/// Scrolls the list of offers; 0 is its top and 1 its end.
void ScrollStore(Player& player, float fraction) {
    // The scroll rect counts the other way, with 1 at the top: a fraction of 0.25 sets the
    // position to 0.75.
    for (ScrollRect* scroll : FindComponents<ScrollRect>())
        if (scroll->Object().name == "Offers") scroll->SetVerticalNormalizedPosition(1 - fraction);
    player.Wait(0.2s);
}

// The offer's button must already be in reach, so scroll first. The frame between the taps lets
// the test sheet come up; its own button is the plain "Buy", and the wait covers the store's
// answer and the closing of the sheet.
void BuyOnThePage(Shopper& player, ProductKeyType key) {
    player.Tap(fmt::format("Buy {}", EnumName(key)));
    player.Frame();
    player.Tap("Buy");
    player.Wait(2s);
}

TEST(StorePage, TheCoinsPlusOnEachHomePageOpensTheStore) {
    Player player;
    ToMenu(player);
    for (const char* from : {"Home tab", "Skins tab"}) {
        SCOPED_TRACE(from);
        // In the second pass this tap also leaves the store page that the first pass opened.
        player.Tap(from);
        player.Wait(1s);
        player.Tap("Buy coins");
        player.Wait(1s);
        EXPECT_TRUE(player.Sees("Store page"));
        EXPECT_FALSE(player.Sees("Close store")) << "the tab bar leads away";
        EXPECT_FALSE(player.Sees("Main menu page"));
    }
}

TEST(StorePage, PacksBoughtOnThePageAreCreditedAtOnceAndStaySoldThroughARelaunch) {
    Shopper player;
    OpenStore(player);
    EXPECT_EQ(player.Reads("Buy StarterPack"), "USD 1.99");
    const int coins = Coins();
    const int hints = PUController::Amount(PUType::Hint);

    BuyOnThePage(player, ProductKeyType::StarterPack);
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(PUController::Amount(PUType::Hint), hints + 3);
    EXPECT_FALSE(player.Sees("Starter pack"));

    BuyOnThePage(player, ProductKeyType::TodaysPack);
    EXPECT_FALSE(player.Sees("Todays bundle"));
    // The bundle's coins depend on the discount drawn, so the balance after it becomes the base
    // for the next purchase instead of a fixed sum.
    const int afterBundle = Coins();
    EXPECT_GT(afterBundle, coins + 1500);

    ScrollStore(player, 1);
    BuyOnThePage(player, ProductKeyType::GoldSmall);
    EXPECT_EQ(Coins(), afterBundle + 500);
    EXPECT_TRUE(player.Sees("Buy GoldSmall")) << "coins can be bought again";

    player.CrashAndRelaunch();
    // CrashAndRelaunch, unlike the shopper's own Relaunch, does not wait for the purchases to be
    // ready, so the test does. The unchanged balance below shows both that the credits were saved
    // without a proper quit and that the receipts did not grant them again.
    ASSERT_TRUE(player.WaitUntil([] { return IAPManager::IsInitialized(); }));
    EXPECT_EQ(Coins(), afterBundle + 500);
    // Three hints came with the starter pack and two with the day's bundle.
    EXPECT_EQ(PUController::Amount(PUType::Hint), hints + 3 + 2);
    OpenStore(player);
    EXPECT_FALSE(player.Sees("Starter pack"));
    EXPECT_FALSE(player.Sees("Todays bundle"));
    EXPECT_TRUE(player.Sees("Master pack"));
}

TEST(StorePage, TodaysBundlePaidBeforeMidnightIsGrantedAsSoldAndLeavesTomorrowsOnSale) {
    Shopper player;
    OpenStore(player);
    const auto sold = TodaysBundleHandler(ShopDatabase::Shipped()).GetStoredBundle();
    ASSERT_TRUE(sold);
    const int coins = Coins();
    const int undos = PUController::Amount(PUType::Undo);

    player.Tap("Buy TodaysPack");
    player.Frame();
    // The sheet is already open for the first day's bundle. One second is left of that day, and
    // the wait of 1.5 seconds after the tap carries the game past midnight.
    SetTime(player, 24 * HOUR - 1);
    player.Tap("Buy");
    player.Wait(1.5s);
    ASSERT_EQ(DateTime::Today(), DateTime(2025, 3, 6));
    EXPECT_EQ(Coins(), coins + sold->coinsCount);
    EXPECT_EQ(PUController::Amount(PUType::Undo), undos + sold->indiPowerCount);

    const auto tomorrows = TodaysBundleHandler(ShopDatabase::Shipped()).GetTodaysBundle();
    ASSERT_TRUE(tomorrows) << "the late answer sold the next day's bundle too";
    EXPECT_EQ(tomorrows->Date(), DateTime(2025, 3, 6));
}

TEST(StorePage, TodaysBundlePaidAtElevenAndAnsweredAtALaunchAfterMidnightIsGrantedAsSold) {
    Shopper player;
    SetTime(player, 23 * HOUR);
    // An offer that the data cannot draw, so that no later day's can be taken for it.
    TodaysBundleInfo offered{.usersBoughtCount = 300,
                             .discountPercent = 20,
                             .coinsCount = 700,
                             .indiPowerCount = 1,
                             .isAvailable = true};
    offered.SetDate(DateTime(2025, 3, 5));
    // Saved before the store opens, so that the page offers this bundle and not a drawn one.
    ASSERT_TRUE(PellioSave::Save(offered));
    OpenStore(player);
    const int coins = Coins();
    const int undos = PUController::Amount(PUType::Undo);
    // The store takes the payment but holds its answer back, which is why the coins have not moved
    // after the purchase.
    player.Store()->faults.stallAnswers = true;
    BuyOnThePage(player, ProductKeyType::TodaysPack);
    ASSERT_EQ(Coins(), coins);

    // Replaces all the faults, which ends the stall, and delays answers by three seconds. The
    // waits in OpenStore come to 2.5 seconds, so the page can draw the new day's offer before the
    // old payment is answered.
    player.Store()->faults = {.answerDelaySeconds = 3};
    SetTime(player, 24 * HOUR + 30 * MINUTE);
    player.Relaunch();
    OpenStore(player);
    const auto tomorrows = TodaysBundleHandler(ShopDatabase::Shipped()).GetStoredBundle();
    ASSERT_TRUE(tomorrows);
    ASSERT_EQ(tomorrows->Date(), DateTime(2025, 3, 6)) << "the new day's offer was drawn before the answer";
    player.Wait(3s);
    EXPECT_EQ(Coins(), coins + 700);
    EXPECT_EQ(PUController::Amount(PUType::Undo), undos + 1);
    EXPECT_TRUE(player.Sees("Todays bundle")) << "the new day's offer went with the old day's payment";
    const auto onSale = TodaysBundleHandler(ShopDatabase::Shipped()).GetTodaysBundle();
    ASSERT_TRUE(onSale);
    // Equal coins show that the offer was neither replaced nor drawn again when the late answer
    // arrived.
    EXPECT_EQ(onSale->coinsCount, tomorrows->coinsCount);
}

TEST(StorePage, NoAdsFromThePageAPromotionOrElsewhereGoesForGoodAndTakesItsOffersAlong) {
    enum class Route { Page, Promotion, Elsewhere };
    for (const Route route : {Route::Page, Route::Promotion, Route::Elsewhere}) {
        SCOPED_TRACE(static_cast<int>(route));
        // Promotions are switched on for the one route that needs them; on the others a popup
        // could cover the controls to be tapped.
        Shopper player(route == Route::Promotion);
        switch (route) {
        case Route::Page:
            OpenStore(player);
            ScrollStore(player, 0.25f);
            BuyOnThePage(player, ProductKeyType::NoAds);
            EXPECT_FALSE(player.Sees("No ads pack"));
            break;
        case Route::Promotion:
            // The promotion after the last one shown is the removal of ads.
            ShopPromoPreferenceManager::SaveLastShownIndex(1);
            player.Relaunch();
            ToMenu(player);
            player.Wait(1s);
            ASSERT_EQ(player.Reads("Buy promoted pack"), "USD 2.99");
            player.Tap("Buy promoted pack");
            player.Frame();
            player.Tap("Buy");
            player.Wait(3s);
            EXPECT_FALSE(player.Sees("Buy promoted pack")) << "it closes after the purchase";
            break;
        // Buys straight through the purchase manager while neither the store page nor a promotion
        // is open, so the removal of ads cannot depend on either of them handling the result.
        case Route::Elsewhere: player.BuyOnTheSheet(ProductKeyType::NoAds); break;
        }
        EXPECT_FALSE(AdsManager::IsForcedAdEnabled());

        player.Relaunch();
        EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
        EXPECT_FALSE(ShopItemPromoHandler::IsAvailableForPromotion(ProductKeyType::NoAds));
        OpenStore(player);
        EXPECT_FALSE(player.Sees("No ads pack"));
        player.Tap("Home tab");
        player.Wait(1s);
        EXPECT_FALSE(player.Sees("No ads")) << "the menu's button goes too";
    }
}

TEST(StorePage, TheFreeOfferCountsDownThroughARelaunch) {
    Shopper player;
    OpenStore(player);
    ScrollStore(player, 0.4f);
    ASSERT_EQ(player.Reads("Claim free coins"), "FREE");
    const int coins = Coins();
    player.Tap("Claim free coins");
    player.Frame();
    EXPECT_EQ(Coins(), coins + 50);
    // The countdown starts from four hours, so a frame later it reads 3:59 and some seconds; the
    // seconds are cut off because they vary.
    EXPECT_EQ(player.Reads("Claim free coins").substr(0, 5), "3:59:");
    player.Tap("Claim free coins");
    EXPECT_EQ(Coins(), coins + 50) << "a counting offer pays nothing";

    player.RelaunchAfter(30min);
    OpenStore(player);
    ScrollStore(player, 0.4f);
    // Time away counts: four hours less the 30 minutes and the few seconds played leave just under
    // 3:30.
    EXPECT_EQ(player.Reads("Claim free coins").substr(0, 4), "3:29");
    // With the 30 minutes away this makes the full four hours, and the seconds played in between
    // carry it past the end.
    player.Wait(3.5 * 3600s);
    EXPECT_EQ(player.Reads("Claim free coins"), "FREE");
}

TEST(StorePage, TheVideoOfferPaysOnlyForAWatchedVideo) {
    Shopper player;
    player.Wait(1.5s);
    OpenStore(player);
    ScrollStore(player, 0.4f);
    const int coins = Coins();
    // Closing comes first because both sums are measured from the same starting balance: 0 after
    // the closed video, then 150 after the watched one.
    for (const auto& [button, paid] : {std::pair{"Close Button", 0}, {"Get Reward Button", 150}}) {
        player.Tap("Watch for coins");
        player.Frame(2);
        player.Tap(button);
        player.Wait(0.5s);
        EXPECT_EQ(Coins(), coins + paid) << button;
    }
}

} // namespace
} // namespace Testing
