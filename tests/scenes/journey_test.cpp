// A new player's first session, played through the screen from the first launch: the tutorial level won,
// the multiplier, the next level, a loss and a revive, a replay, the menu and its map, and a skin bought
// with coins. Each step checks what the player owns and that every passenger is in one place.

#include "framework/currency/currencies_controller.h"
#include "framework/skins/skins_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/buses/environment_behavior.h"
#include "platform/ui/rect_transform.h"
#include "screens/lives/lives_manager.h"
#include "screens/map/map_behavior.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "screens/skinstore/skin_store_controller.h"
#include "tests/player/board_player.h"
#include "tests/player/passenger_places.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::CurrenciesController;
using Corvane::CurrencyType;
using Corvane::LivesManager;
using Corvane::SkinsController;
using Corvane::UIController;
using Corvane::UIMainMenu;
using Corvane::SkinStore::SkinStoreController;
using Corvane::SkinStore::SkinStoreProductData;
using Corvane::Stavoro::BusSkinsDatabase;
using Corvane::Stavoro::LevelElement;
using Pellio::MapBehavior;
using Pellio::UILevelComplete;
using Pellio::UILevelFailed;

int Coins() {
    return CurrenciesController::Get(CurrencyType::Coins);
}

/// Taps each cell in turn and lets the board come to rest after it, watching every passenger each frame.
void Play(Player& player, std::initializer_list<ElementPosition> cells) {
    for (const ElementPosition cell : cells) {
        ASSERT_TRUE(TapCell(player, cell)) << "nobody set off from " << cell.ToString();
        Settle(player, ExpectEachPassengerInOnePlace);
    }
}

/// Waits until the result page has made its offer and grown its buttons in.
template <class Page>
void WaitForResult(Player& player, std::string_view offer) {
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Page>(); }, 30s));
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees(offer); }, 5s)) << offer;
    player.Wait(1.5s);
}

/// Watches the test video to its reward.
void WatchVideo(Player& player) {
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Get Reward Button"); }, 3s));
    player.Tap("Get Reward Button");
    player.Wait(3s);
}

/// Moves the finger in even steps down the grass at the left edge, holds it still and lets go, so that
/// the map does not glide on.
void SlowDrag(Player& player, float fromHeight, float toHeight) {
    const float height = static_cast<float>(player.window->size.y);
    constexpr float X = 40;
    constexpr int STEPS = 20;
    player.Press({X, fromHeight * height});
    for (int step = 1; step <= STEPS; ++step)
        player.MovePointer({X, (fromHeight + (toHeight - fromHeight) * float(step) / STEPS) * height});
    player.MovePointer({X, toHeight * height});
    player.Release();
}

float HeightOnScreen(const Player& player, std::string_view name) {
    const GameObject* object = player.Find(name);
    EXPECT_TRUE(object) << name << " is not shown";
    if (!object) return -1;
    const RectTransform& rect = RectTransform::Of(*object);
    return LocalPointToScreen(rect, rect.GetRect().Center()).y / static_cast<float>(player.window->size.y);
}

// The level's own cells: the second level loses when the dock fills with red and purple while the blue
// bus waits, and a revive sends the three reds back to where they stood.
constexpr std::initializer_list<ElementPosition> FIRST_LEVEL = {{1, 0}, {1, 1}, {0, 1},
                                                                {2, 1}, {2, 0}, {0, 0}};
constexpr std::initializer_list<ElementPosition> SECOND_LEVEL_LOSS = {{1, 0}, {0, 0}, {0, 1}, {0, 2},
                                                                      {3, 0}, {3, 1}, {3, 2}};
constexpr std::initializer_list<ElementPosition> REDS_AGAIN = {{0, 2}, {3, 1}, {3, 2}};

TEST(Journey, ANewPlayerWinsLosesRevivesReplaysAndBuysASkin) {
    Player player;
    const int startCoins = Coins();
    const int maxLives = LivesManager::Lives();

    // The first launch goes straight into the tutorial level, for free.
    ASSERT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(player.Reads("Level"), "LEVEL 1");
    const int firstReward = LevelController::CurrentReward();
    Play(player, FIRST_LEVEL);
    WaitForResult<UILevelComplete>(player, "Get more");
    EXPECT_EQ(Coins(), startCoins + firstReward);
    EXPECT_EQ(LivesManager::Lives(), maxLives);

    // The gauge: the needle stops where it is, and one video pays the multiplied reward once.
    player.Tap("Get more");
    const int multiplier = std::stoi(player.Reads("Get more")) / firstReward;
    EXPECT_GE(multiplier, 2);
    player.Wait(1.2s);
    WatchVideo(player);
    const int afterGauge = startCoins + firstReward * (1 + multiplier);
    EXPECT_EQ(Coins(), afterGauge);

    // Next: the second level, at no cost in lives.
    player.Tap("Next");
    ASSERT_TRUE(player.WaitUntil([] { return GameController::IsGameActive(); }));
    player.Wait(1s);
    EXPECT_EQ(player.Reads("Level"), "LEVEL 2");
    EXPECT_EQ(LevelController::MaxReachedLevelIndex(), 1);
    EXPECT_EQ(LivesManager::Lives(), maxLives);

    // Out of dock space: the level is lost, and a revive sends the last three back to the board.
    Play(player, SECOND_LEVEL_LOSS);
    WaitForResult<UILevelFailed>(player, "Revive");
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_EQ(player.Reads("Level number"), "2");
    player.Tap("Revive");
    WatchVideo(player);
    Settle(player, ExpectEachPassengerInOnePlace);
    ASSERT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(DockBehavior::Instance()->AmountInSlots(LevelElement::Type::Block_Purple), 2)
        << "the two purples stay in the dock";
    EXPECT_EQ(DockBehavior::Instance()->AmountInSlots(LevelElement::Type::Block_Red), 0);
    EXPECT_EQ(LivesManager::Lives(), maxLives) << "a revive is free";

    // Lost again with the same reds; Replay starts the level over for a life.
    Play(player, REDS_AGAIN);
    WaitForResult<UILevelFailed>(player, "Revive");
    player.Tap("Replay");
    ASSERT_TRUE(player.WaitUntil([] { return GameController::IsGameActive(); }));
    player.Wait(1s);
    Settle(player, ExpectEachPassengerInOnePlace);
    EXPECT_EQ(LivesManager::Lives(), maxLives - 1);
    EXPECT_TRUE(DockBehavior::Instance()->IsEmpty());
    EXPECT_EQ(LevelController::LevelElements().size(), 12u) << "every passenger is back on the board";
    EXPECT_EQ(player.Reads("Level"), "LEVEL 2");

    // Back to the menu, which a confirmed quit pays for.
    player.Tap("Menu");
    player.Tap("Quit");
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<UIMainMenu>(); }));
    player.Wait(1s);
    EXPECT_EQ(LivesManager::Lives(), maxLives - 2);
    EXPECT_EQ(player.Reads("Lives count"), std::to_string(maxLives - 2));
    EXPECT_EQ(player.Reads("Play"), "LEVEL 2");
    EXPECT_EQ(player.Reads("Coins"), std::to_string(afterGauge));

    // The map opens on the second stop. It follows a drag towards later levels, and towards its start it
    // is held back and springs back when let go.
    const float opened = HeightOnScreen(player, "Map level 2");
    EXPECT_NEAR(opened, MapBehavior::Instance()->data.currentLevelVerticalOffset, 0.01f);
    SlowDrag(player, 0.5f, 0.3f);
    player.Wait(1s);
    const float dragged = HeightOnScreen(player, "Map level 2");
    EXPECT_NEAR(dragged, opened - 0.2f, 0.01f);
    SlowDrag(player, 0.3f, 0.9f);
    const float held = HeightOnScreen(player, "Map level 2");
    EXPECT_LT(held, dragged + 0.5f) << "held back at the start";
    player.Wait(1s);
    EXPECT_LT(HeightOnScreen(player, "Map level 2"), held - 0.02f) << "and sprung back";
    EXPECT_EQ(LivesManager::Lives(), maxLives - 2) << "a drag starts nothing";

    // The skin store, through the tab bar: a video's coins make up the price of a fleet, bought with coins.
    player.Tap("Skins tab");
    player.Wait(1s);
    player.Tap("tab_bus");
    player.Wait(0.5s);
    const SkinStoreProductData* cheapest = nullptr;
    for (const auto& container :
         SkinStoreController::Instance()->GetProducts(*SkinStoreController::Instance()->GetTab(1))) {
        const SkinStoreProductData& product = *container.ProductData;
        if (container.IsUnlocked() || product.isDummy ||
            product.purchaseType != SkinStoreProductData::PurchaseType::InGameCurrency)
            continue;
        if (!cheapest || product.cost < cheapest->cost) cheapest = &product;
    }
    ASSERT_NE(cheapest, nullptr);
    // Kept apart: the launch below builds the store anew.
    const int price = cheapest->cost;
    const std::string skin = cheapest->skinId;
    int videos = 0;
    while (Coins() < price && videos++ < 5) {
        const int before = Coins();
        player.Tap("Coins for video");
        WatchVideo(player);
        EXPECT_EQ(Coins(), before + SkinStoreController::Instance()->CoinsForAdsAmount());
    }
    const int beforePurchase = Coins();
    player.Tap("product_" + skin);
    player.Frame();
    EXPECT_EQ(Coins(), beforePurchase - price);
    EXPECT_EQ(SkinsController::Instance()->GetSelectedSkin<BusSkinsDatabase>()->id, skin);

    // Home again; what was won, spent and chosen is all there at the next launch.
    player.Tap("Home tab");
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<UIMainMenu>(); }));
    player.RelaunchAfter();
    player.Frame();
    EXPECT_TRUE(UIController::IsDisplayed<UIMainMenu>());
    EXPECT_EQ(player.Reads("Play"), "LEVEL 2");
    EXPECT_EQ(Coins(), beforePurchase - price);
    EXPECT_EQ(LivesManager::Lives(), maxLives - 2);
    EXPECT_EQ(SkinsController::Instance()->GetSelectedSkin<BusSkinsDatabase>()->id, skin);
}

} // namespace
} // namespace Testing
