/*
 * Buys and restores products in a running game and checks what reaches the player: coins,
 * power-ups, infinite lives and the end of forced ads. The local store's faults are switched on to
 * decline, stall, repeat or rename its answers. Two records are kept apart throughout, the store's
 * receipts and the game's save, and relaunches, crashes and deleted saves show which of them a
 * grant comes from. Amounts are compared with a reading taken beforehand, so the starting stock
 * does not matter.
 */
#include "framework/save/save_controller.h"
#include "gameplay/powerups/pu_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "screens/lives/lives_manager.h"
#include "tests/monetisation/shopper.h"

namespace Testing {
namespace {

TEST(Purchases, NoAdsFromThePopupLastsThroughARelaunch) {
    Shopper player;
    ASSERT_TRUE(AdsManager::IsForcedAdEnabled());
    ToMenu(player);
    player.Tap("No ads");
    player.Wait(0.6s);
    EXPECT_EQ(player.Reads("Remove ads"), "USD 2.99");
    player.Tap("Remove ads");
    player.Frame();
    ASSERT_TRUE(player.Sees("Test purchase"));
    player.Tap("Buy");
    player.Wait(1.5s);

    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
    EXPECT_FALSE(player.Sees("No ads popup"));
    EXPECT_FALSE(player.Sees("No ads")) << "the menu still offers what was bought";

    // A crash rather than an orderly relaunch, so the grant has to be in the save already.
    player.CrashAndRelaunch();
    // The store comes up some time after the launch; the checks below are meant for the state once
    // it has.
    ASSERT_TRUE(player.WaitUntil([] { return IAPManager::IsInitialized(); }));
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
    EXPECT_TRUE(IAPManager::ProductSave(ProductKeyType::NoAds).value);
    ToMenu(player);
    EXPECT_FALSE(player.Sees("No ads"));
}

TEST(Purchases, EachProductGrantsWhatItsPackShows) {
    struct Case {
        // eachPowerUp applies to undo, hint and shuffle alike: the starter pack adds 1500 coins
        // and three of each.
        ProductKeyType key;
        int coins;
        int eachPowerUp;
        bool infiniteLives;
    };
    // Today's bundle draws its numbers; its own tests check them.
    for (const Case test : {Case{ProductKeyType::StarterPack, 1500, 3, false},
                            {ProductKeyType::GoldSmall, 500, 0, false},
                            {ProductKeyType::GoldMedium, 1200, 0, false},
                            {ProductKeyType::GoldBig, 3000, 0, false},
                            {ProductKeyType::GoldBag, 8000, 0, false},
                            {ProductKeyType::MountainPack, 20000, 0, false},
                            {ProductKeyType::PUPack, 0, 3, false},
                            {ProductKeyType::MasterPack, 0, 5, true}}) {
        SCOPED_TRACE(EnumName(test.key));
        // A new game for each product, so that the infinite lives of one pack or the coins of
        // another cannot leak into the next case.
        Shopper player;
        const int coins = Coins();
        const int undos = PUController::Amount(PUType::Undo);
        const int hints = PUController::Amount(PUType::Hint);
        const int shuffles = PUController::Amount(PUType::Shuffle);
        player.BuyOnTheSheet(test.key);
        EXPECT_EQ(Coins(), coins + test.coins);
        EXPECT_EQ(PUController::Amount(PUType::Undo), undos + test.eachPowerUp);
        EXPECT_EQ(PUController::Amount(PUType::Hint), hints + test.eachPowerUp);
        EXPECT_EQ(PUController::Amount(PUType::Shuffle), shuffles + test.eachPowerUp);
        EXPECT_EQ(LivesManager::IsInfinite(), test.infiniteLives);
        // None of these packs may remove the ads as a side effect.
        EXPECT_TRUE(AdsManager::IsForcedAdEnabled());
    }
}

TEST(Purchases, ACancelOrADeclineGrantsNothingAndClosesThePanel) {
    Shopper player;
    const int coins = Coins();
    // Bought directly instead of through BuyOnTheSheet, because here the sheet has to be left open
    // for Cancel.
    IAPManager::BuyProduct(ProductKeyType::GoldSmall);
    player.Frame();
    player.Tap("Cancel");
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("Loading panel"));

    player.Store()->faults.declinePurchases = true;
    player.BuyOnTheSheet(ProductKeyType::GoldSmall);
    EXPECT_FALSE(player.Sees("Loading panel"));
    // Compared with the amount from before both attempts, so a grant from either one would show.
    EXPECT_EQ(Coins(), coins);
}

TEST(Purchases, ThePanelShowsHowAPaymentOrARestoreEndedBeforeItCloses) {
    struct Case {
        const char* what;
        bool decline;
        bool failRestore;
        bool restore;
        const char* ending;
    };
    for (const Case test : {Case{"a payment", false, false, false, "Payment complete!"},
                            {"a declined payment", true, false, false, "Payment failed!"},
                            {"a restore", false, false, true, "Restoration completed!"},
                            {"a failed restore", false, true, true, "Restoration failed!"}}) {
        SCOPED_TRACE(test.what);
        Shopper player;
        // Both faults are set in every case, but a payment is affected only by the first and a
        // restore only by the second.
        player.Store()->faults.declinePurchases = test.decline;
        player.Store()->faults.failRestore = test.failRestore;
        if (test.restore) {
            IAPManager::RestorePurchases();
        } else {
            IAPManager::BuyProduct(ProductKeyType::GoldSmall);
            player.Frame();
            player.Tap("Buy");
        }
        // Stops at the first frame with the final text, from which the next waits are measured:
        // still readable after 1 s, gone after 1.5 s.
        ASSERT_TRUE(player.WaitUntil([&] { return player.Reads("Loading panel") == test.ending; }, 3s));
        player.Wait(1s);
        EXPECT_EQ(player.Reads("Loading panel"), test.ending) << "long enough to be read";
        player.Wait(0.5s);
        EXPECT_FALSE(player.Sees("Loading panel"));
    }
}

TEST(Purchases, AStoreThatAnswersTwiceGrantsOnceAndTheCoinsAreOnDiskAtOnce) {
    Shopper player;
    const int coins = Coins();
    player.Store()->faults.answerTwice = true;
    player.BuyOnTheSheet(ProductKeyType::GoldSmall);
    // Two answers for one payment must add 500, not 1000.
    EXPECT_EQ(Coins(), coins + 500);

    // No later write is waited for: what the store was told is complete is already in the file.
    player.CrashAndRelaunch();
    EXPECT_EQ(Coins(), coins + 500);
}

TEST(Purchases, AStalledPaymentIsGrantedOnceAtTheNextStart) {
    Shopper player;
    const int coins = Coins();
    player.Store()->faults.stallAnswers = true;
    player.BuyOnTheSheet(ProductKeyType::GoldMedium);
    // The payment was made but its answer is held, so nothing may be granted yet.
    EXPECT_EQ(Coins(), coins);

    // Lifted before the relaunch, so that the next start receives the answer it needs for the
    // grant.
    player.Store()->faults.stallAnswers = false;
    player.Relaunch();
    player.Wait(1s);
    EXPECT_EQ(Coins(), coins + 1200);
    // The second start shows that the order was completed with the store; if it were still
    // pending, the total would now be 2400 higher.
    player.Relaunch();
    player.Wait(1s);
    EXPECT_EQ(Coins(), coins + 1200);
}

TEST(Purchases, RestoringAfterTheSaveIsDeletedBringsNoAdsBackButNotConsumables) {
    Shopper player;
    player.BuyOnTheSheet(ProductKeyType::NoAds);
    player.BuyOnTheSheet(ProductKeyType::GoldSmall);
    ASSERT_FALSE(AdsManager::IsForcedAdEnabled());

    player.DeleteSaveBeforeNextLaunch();
    player.Relaunch();
    // Read from the new save, after the relaunch, so that the restore is measured against what a
    // fresh player owns.
    const int coins = Coins();
    EXPECT_TRUE(AdsManager::IsForcedAdEnabled());
    // The store knows of the purchase while the ads are still on: a receipt alone grants nothing
    // until it is restored.
    EXPECT_TRUE(IAPManager::GetProductData(ProductKeyType::NoAds).IsPurchased());

    player.Tap("Settings");
    player.Wait(1s);
    player.Tap("Restore purchases");
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("Loading panel"));
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
    // The 500 coins were used up as a purchase when they were granted, so the restore does not
    // bring them again.
    EXPECT_EQ(Coins(), coins);

    player.Relaunch();
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
}

TEST(Purchases, APackOwnedForGoodIsGrantedOnceWhateverIdsTheStoreRestoresItUnder) {
    // With new ids the restored order looks unlike the one already granted, so recognising it by
    // its id alone would pay the pack out twice.
    for (const bool newIds : {false, true}) {
        SCOPED_TRACE(newIds ? "new ids" : "the same ids");
        Shopper player;
        player.Store()->faults.restoreUnderNewIds = newIds;
        player.BuyOnTheSheet(ProductKeyType::StarterPack);
        const int coins = Coins();
        const int hints = PUController::Amount(PUType::Hint);
        for (int restore = 0; restore < 2; ++restore) {
            IAPManager::RestorePurchases();
            player.Wait(1s);
        }
        // Two restores ran in the launch that bought the pack; this third one, after a relaunch,
        // depends on the grant having been remembered in the save.
        player.Relaunch();
        IAPManager::RestorePurchases();
        player.Wait(1s);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(PUController::Amount(PUType::Hint), hints);

        // Once the save is gone the pack is the store's alone, and a restore grants it again, once.
        player.DeleteSaveBeforeNextLaunch();
        player.Relaunch();
        const int fresh = Coins();
        for (int restore = 0; restore < 2; ++restore) {
            IAPManager::RestorePurchases();
            player.Wait(1s);
        }
        // Two restores give 1500, not 3000: the first grants the pack and the second finds it
        // granted.
        EXPECT_EQ(Coins(), fresh + 1500);
    }
}

TEST(Purchases, ADamagedReceiptFileCountsAsNone) {
    Shopper player;
    player.BuyOnTheSheet(ProductKeyType::NoAds);
    // Cut off in the middle of the JSON. It has to come after the purchase, which writes a
    // receipt, and before the relaunch that reads the file.
    Files::WriteAtomically(Files::PersistentPath(LocalStore::RECEIPTS_FILE), "{\"receipts\": [");
    player.Relaunch();
    EXPECT_FALSE(IAPManager::GetProductData(ProductKeyType::NoAds).IsPurchased());
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled()) << "the save still has the grant";
}

TEST(Purchases, WithoutAStoreNothingIsAskedAndPricesReadZero) {
    // A plain Player, which unlike Shopper comes without a store.
    Player player;
    EXPECT_FALSE(IAPManager::IsInitialized());
    EXPECT_EQ(IAPManager::GetProductData(ProductKeyType::NoAds).GetLocalPrice(), "USD 0.00");
    ToMenu(player);
    player.Tap("No ads");
    player.Wait(0.6s);
    player.Tap("Remove ads");
    player.Frame();
    EXPECT_FALSE(player.Sees("Loading panel"));
    EXPECT_FALSE(player.Sees("Test purchase"));
    EXPECT_EQ(player.Reads("Toast"), "Network error. Please try again later");

    // The first toast must be gone, or its identical text would pass for the answer to the
    // restore.
    player.Wait(3.5s);
    ASSERT_FALSE(player.Sees("Toast"));
    IAPManager::RestorePurchases();
    player.Frame();
    EXPECT_FALSE(player.Sees("Loading panel"));
    EXPECT_EQ(player.Reads("Toast"), "Network error. Please try again later");
}

} // namespace
} // namespace Testing
