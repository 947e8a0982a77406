/*
 * Plays the skin store through its tiles, tabs and reward videos, then checks the result where it
 * matters: the selected skin, the coin balance, the tile captions and the models standing in the
 * level. Tests set the coins they need before opening the store, and those about saving relaunch
 * the player before looking again. Most steps go through taps, while the random picks and one
 * refused purchase call the store controller directly. Waits leave time for pages to slide, coins
 * to land and buses to drive in.
 */
#include "framework/currency/currencies_controller.h"
#include "framework/save/save_controller.h"
#include "framework/skins/skins_controller.h"
#include "gameplay/buses/bus_behavior.h"
#include "gameplay/buses/environment_behavior.h"
#include "gameplay/levels/level_files.h"
#include "platform/scene/game_object.h"
#include "platform/ui/controls/scrollbar.h"
#include "screens/skinstore/skin_store_controller.h"
#include "screens/tabbar/tab_panel_manager.h"
#include "tests/player/board_player.h"
#include "tests/player/player.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

#include <set>

namespace Testing {
namespace {

using Corvane::CurrenciesController;
using Corvane::CurrencyType;
using Corvane::SkinsController;
using Corvane::SkinStore::SkinStoreController;
using Corvane::Stavoro::BusSkinsDatabase;
using Corvane::Stavoro::EnvironmentBehavior;
using Corvane::Stavoro::EnvironmentSkinsDatabase;
using Platform::Transform;

/// A first launch starts the tutorial level; this leaves it for the menu and opens the store there.
void OpenStore(Player& player) {
    player.LeaveTheTutorial();
    player.Tap("Skins");
    player.Wait(1s);
}

std::string SelectedBus() {
    return SkinsController::Instance()->GetSelectedSkin<BusSkinsDatabase>()->id;
}

std::string SelectedEnvironment() {
    return SkinsController::Instance()->GetSelectedSkin<EnvironmentSkinsDatabase>()->id;
}

/// The model of the bus that now stands at the stop.
std::string BusModelOnTheLane(Player& player) {
    // Starts a level of its own, replacing whatever was loaded, so it tells nothing about a level
    // that was already waiting behind the menu. The wait gives the bus time to reach the stop.
    StartLevel(player, OneBus(), false);
    player.Wait(3s);
    // With no bus at the stop this yields a readable text, so the caller's comparison fails with a
    // message instead of a null access.
    const auto* bus = EnvironmentBehavior::CollectingBus();
    return bus ? bus->GetTransform().Child(0).Object().name : "no bus";
}

TEST(SkinStore, ANewPlayerOwnsTheFirstSkinOfEachKindAndTheRestArePriced) {
    Player player;
    OpenStore(player);
    EXPECT_EQ(SelectedEnvironment(), "environment_town");
    EXPECT_EQ(SelectedBus(), "bus_open_top");
    // A tile's caption shows how it is earned: a plain number is a price in coins, while "0/3"
    // counts videos watched out of those needed.
    EXPECT_EQ(player.Reads("product_environment_beach"), "300");
    EXPECT_EQ(player.Reads("product_environment_snow"), "0/3");

    // Three products fit without scrolling; seven scroll in two steps.
    EXPECT_FALSE(player.Sees("Scrollbar"));
    player.Tap("tab_bus");
    player.Wait(0.5s);
    ASSERT_TRUE(player.Sees("Scrollbar"));
    EXPECT_EQ(player.Find("Scrollbar")->GetComponent<Platform::Scrollbar>()->numberOfSteps, 2);
}

TEST(SkinStore, AVideoForCoinsPaysWhenTheCoinsLandAndMakesATileAffordable) {
    Player player;
    // Chosen to fall short of the beach's price of 300 until one video is paid: 250 + 100 = 350,
    // and the purchase then leaves 350 - 300 = 50.
    CurrenciesController::Set(CurrencyType::Coins, 250);
    OpenStore(player);
    player.Tap("product_environment_beach");
    EXPECT_EQ(SelectedEnvironment(), "environment_town") << "bought without the coins";

    player.Tap("Coins for video");
    player.Wait(1s);
    player.Tap("Get Reward Button");
    // The balance is read only after the coins have had time to land, since that is when the
    // reward is paid.
    player.Wait(3s);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 350);
    player.Tap("product_environment_beach");
    EXPECT_EQ(SelectedEnvironment(), "environment_beach");
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 50);
}

TEST(SkinStore, CoinsBuyAndSelectASkinThatSurvivesARelaunchAndDressesTheLevel) {
    Player player;
    CurrenciesController::Set(CurrencyType::Coins, 300);
    OpenStore(player);
    player.Tap("product_environment_beach");
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
    EXPECT_EQ(SelectedEnvironment(), "environment_beach");

    // Not enough coins: the tile cannot be pressed and nothing is bought.
    player.Tap("tab_bus");
    player.Wait(0.5s);
    // Asks the controller directly, because a tap on a disabled tile would prove nothing about the
    // purchase itself. The balance is 0 here after the beach was bought.
    EXPECT_FALSE(SkinStoreController::Instance()->BuyProduct(
        SkinStoreController::Instance()->GetProducts(*SkinStoreController::Instance()->GetTab(1))[1], true,
        false));
    EXPECT_EQ(SelectedBus(), "bus_open_top");

    player.RelaunchAfter();
    EXPECT_EQ(SelectedEnvironment(), "environment_beach");
    // The test starts no level after the relaunch, so the launch itself must build the
    // environment, and build it from the saved skin. The lane's first child is the model that the
    // skin supplies.
    ASSERT_NE(EnvironmentBehavior::Instance(), nullptr);
    const Transform* lane = EnvironmentBehavior::Instance()->GetTransform().FindDescendant("Lane");
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->Child(0).Object().name, "lane_beach");
}

TEST(SkinStore, EachWatchedVideoCountsAndIsSavedAndTheLastOneUnlocks) {
    Player player;
    OpenStore(player);
    player.Tap("tab_bus");
    player.Wait(0.5s);
    EXPECT_EQ(player.Reads("product_bus_tram"), "0/2");
    player.Tap("product_bus_tram");
    player.Wait(1s);
    player.Tap("Get Reward Button");
    player.Wait(3s);
    EXPECT_EQ(player.Reads("product_bus_tram"), "1/2");
    // Progress short of an unlock must also mark the save as needed; otherwise a player who stops
    // after one of two videos would lose it.
    EXPECT_TRUE(Corvane::SaveController::IsSaveRequired());

    // The count is saved like any other change: the next launch still has it.
    player.RelaunchAfter();
    OpenStore(player);
    player.Tap("tab_bus");
    player.Wait(0.5s);
    EXPECT_EQ(player.Reads("product_bus_tram"), "1/2");
    player.Tap("product_bus_tram");
    player.Wait(1s);
    player.Tap("Get Reward Button");
    player.Wait(3s);
    // The second video brings the count to 2 of 2, which unlocks the tram and selects it without
    // another tap.
    EXPECT_EQ(SelectedBus(), "bus_tram");

    player.Tap("Close");
    player.Wait(1s);
    EXPECT_EQ(BusModelOnTheLane(player), "bus_tram");
}

TEST(SkinStore, ANewFleetBoughtOverTheMenuDrivesInForTheLevelBehindIt) {
    Player player;
    CurrenciesController::Set(CurrencyType::Coins, 200);
    OpenStore(player);
    player.Tap("tab_bus");
    player.Wait(0.5s);
    player.Tap("product_bus_double_decker");
    ASSERT_EQ(SelectedBus(), "bus_double_decker");
    player.Tap("Close");
    player.Wait(1s);
    // Enters through the menu, not through BusModelOnTheLane, because the level behind the menu
    // was there before the purchase and must still send in a bus of the new fleet.
    player.Tap("Tap to play");
    player.Wait(5s);
    const auto* bus = EnvironmentBehavior::CollectingBus();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->GetTransform().Child(0).Object().name, "bus_double_decker");
}

TEST(SkinStore, TheRandomPicksReachEveryProductTheyMayAndNoOther) {
    using Corvane::SkinStore::SkinStoreProductContainer;
    Player player;
    SkinStoreController& store = *SkinStoreController::Instance();
    // Sets of addresses, not of ids: a pick matches only if it returns the store's own container.
    // Dummy products and those without skin data are left out, so drawing one makes the comparison
    // fail.
    std::set<const SkinStoreProductContainer*> locked, unlocked;
    for (int tab = 0; tab < store.TabsCount(); ++tab)
        for (const SkinStoreProductContainer& product : store.GetProducts(*store.GetTab(tab)))
            if (product.SkinData && !product.ProductData->isDummy)
                (product.IsUnlocked() ? unlocked : locked).insert(&product);
    ASSERT_FALSE(locked.empty());

    std::set<const SkinStoreProductContainer*> drawnLocked, drawnUnlocked;
    // Enough draws to make a chance failure negligible: with eight equally likely products, one
    // given product is missed every time with probability (7/8)^400, far below one in a billion. A
    // null pick would enter the set too and break the equality.
    for (int i = 0; i < 400; ++i) {
        drawnLocked.insert(store.GetRandomLockedProduct());
        for (int tab = 0; tab < store.TabsCount(); ++tab)
            drawnUnlocked.insert(store.GetRandomUnlockedProduct(tab));
    }
    EXPECT_EQ(drawnLocked, locked);
    EXPECT_EQ(drawnUnlocked, unlocked) << "each tab owns its first product from the start";

    // With nothing left to unlock, the locked pick has to return null and not fall back on an
    // owned product. TabsCount() is one past the last tab index, so the second check covers a tab
    // that does not exist.
    for (const SkinStoreProductContainer* product : locked) store.UnlockAndSelect(*product, false);
    EXPECT_EQ(store.GetRandomLockedProduct(), nullptr);
    EXPECT_EQ(store.GetRandomProduct(store.TabsCount()), nullptr);
}

TEST(SkinStore, TheTabBarAndTheCrossLeaveOneHomePageShownWithItsTabMarked) {
    Player player;
    OpenStore(player);
    const auto marked = [&] {
        return player.Find("Tab bar")->GetComponent<Corvane::TabPanelManager>()->SelectedIndex();
    };
    // OpenStore came in by the menu's Skins button, not by the tab, so the bar must follow page
    // changes that it did not start. Index 1 is the store and 0 the home page.
    EXPECT_EQ(marked(), 1);
    // The menu comes back at once, while the store still slides out.
    player.Tap("Close");
    // A single frame is far shorter than the slide, so this catches a menu that waits for the
    // store to finish leaving.
    player.Frame();
    EXPECT_TRUE(player.Sees("Main menu page"));
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("Skin store page"));
    EXPECT_EQ(marked(), 0);

    player.Tap("Skins tab");
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("Skin store page"));
    EXPECT_FALSE(player.Sees("Main menu page"));
    EXPECT_EQ(marked(), 1);
    player.Tap("Home tab");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("Skin store page"));
    EXPECT_TRUE(player.Sees("Main menu page"));
    EXPECT_EQ(marked(), 0);
}

} // namespace
} // namespace Testing
