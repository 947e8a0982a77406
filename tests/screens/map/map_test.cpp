// The level map behind the menu, played through the screen: it opens on the current level, follows a
// drag and glides on after a flick, is held back at both ends of the road and springs back, starts a
// tapped level, and stands still while a popup is open.

#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"
#include "screens/map/map_behavior.h"
#include "screens/menu/ui_main_menu.h"
#include "tests/player/board_player.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::IPopupWindow;
using Corvane::UIController;
using Pellio::MapBehavior;

/// Positions read on the screen agree with the map's own to within a pixel or so.
constexpr float TOLERANCE = 0.004f;

/// Drags run down the left edge, over grass and clear of the menu's buttons.
constexpr float DRAG_X = 60;

/// A player whose furthest level is `level` (0-based), back on the menu with the map open.
void AtLevel(Player& player, int level) {
    for (int* number : {&GameController::Save().DisplayLevelNumber, &GameController::Save().RealLevelNumber,
                        &GameController::Save().MaxReachedLevelIndex})
        *number = level;
    SaveController::Save(true);
    SaveController::WaitForWrites();
    player.CrashAndRelaunch();
    player.Frame();
    ASSERT_TRUE(UIController::IsDisplayed<UIMainMenu>());
}

MapBehavior& Map() {
    return *MapBehavior::Instance();
}

std::string Stop(int number) {
    return "Map level " + std::to_string(number);
}

/// How high the stop of that level number stands, as a share of the screen's height.
float HeightOf(const Player& player, int number) {
    const GameObject* stop = player.Find(Stop(number));
    EXPECT_TRUE(stop) << Stop(number) << " is not shown";
    if (!stop) return -1;
    const RectTransform& rect = RectTransform::Of(*stop);
    return LocalPointToScreen(rect, rect.GetRect().Center()).y / static_cast<float>(player.window->size.y);
}

Vector2 At(const Player& player, float height) {
    return {DRAG_X, height * static_cast<float>(player.window->size.y)};
}

/// Moves the finger in even steps, then holds it still for a frame, so that the release does not glide.
void SlowDrag(Player& player, float fromHeight, float toHeight) {
    player.Press(At(player, fromHeight));
    constexpr int STEPS = 20;
    for (int step = 1; step <= STEPS; ++step)
        player.MovePointer(At(player, fromHeight + (toHeight - fromHeight) * float(step) / STEPS));
    player.MovePointer(At(player, toHeight));
}

float ChunkZeroBottom() {
    const Pellio::MapChunkBehavior* lowest = Map().LowestLoadedChunk();
    EXPECT_TRUE(lowest && lowest->ChunkId() == 0) << "the first chunk is on the screen";
    return lowest ? lowest->Position() : -1;
}

/// A window that only tells the page controller that it opens and closes.
class TestPopup final : public Component, public IPopupWindow {
public:
    bool IsOpened() const override { return isOpened; }
    void Open() {
        isOpened = true;
        UIController::OnPopupWindowOpened(*this);
    }
    void Close() {
        isOpened = false;
        UIController::OnPopupWindowClosed(*this);
    }

private:
    bool isOpened = false;
};

TEST(LevelMap, OpensOnTheCurrentLevelFollowsTheFingerAndGlidesOnAfterAFlick) {
    Player player;
    AtLevel(player, 11);
    EXPECT_NEAR(HeightOf(player, 12), Map().data.currentLevelVerticalOffset, TOLERANCE);
    EXPECT_TRUE(player.Sees("Current level marker"));
    EXPECT_EQ(player.Reads(Stop(11)), "11");

    // Up by a fifth of the screen: the level goes with the finger, and stays where it is let go.
    const float before = HeightOf(player, 12);
    SlowDrag(player, 0.35f, 0.55f);
    player.Release();
    player.Wait(1s);
    EXPECT_NEAR(HeightOf(player, 12), before + 0.2f, TOLERANCE);

    // A quick flick down carries the map on after the release, towards later levels, and then it stops.
    const float flicked = HeightOf(player, 12);
    player.Drag(At(player, 0.75f), At(player, 0.55f), 0.1s);
    const float released = HeightOf(player, 12);
    EXPECT_NEAR(released, flicked - 0.2f, 0.05f);
    player.Wait(1.2s);
    const float stopped = HeightOf(player, 12);
    EXPECT_LT(stopped, released - 0.05f) << "the map glides on";
    player.Wait(0.5s);
    EXPECT_NEAR(HeightOf(player, 12), stopped, TOLERANCE) << "and comes to rest";
}

TEST(LevelMap, MakesTheChunksAheadAsTheyComeAndNumbersOnWithoutAGap) {
    Player player;
    AtLevel(player, 3);
    for (int drag = 0; drag < 12; ++drag) {
        SlowDrag(player, 0.8f, 0.3f);
        player.Release();
        player.Frame();
        ASSERT_LE(Map().LoadedChunks().size(), 3u) << "only the chunks near the screen exist";
    }
    // Each chunk's stops follow the last of the chunk below it, and they stack without gaps.
    const auto& chunks = Map().LoadedChunks();
    for (size_t i = 1; i < chunks.size(); ++i) {
        EXPECT_EQ(chunks[i]->ChunkId(), chunks[i - 1]->ChunkId() + 1);
        EXPECT_EQ(chunks[i]->StartLevelCount(),
                  chunks[i - 1]->StartLevelCount() + chunks[i - 1]->LevelsCount());
        EXPECT_NEAR(chunks[i]->Position(), chunks[i - 1]->Position() + chunks[i - 1]->AdjustedHeight(),
                    1e-4f);
    }
    const int shown = chunks.front()->StartLevelCount() + 1;
    EXPECT_GT(shown, 30) << "the map went far up the road";
    EXPECT_EQ(player.Reads(Stop(shown)), std::to_string(shown));

    // Back down to the start, where the chunks below are made again.
    for (int drag = 0; drag < 14; ++drag) {
        SlowDrag(player, 0.3f, 0.8f);
        player.Release();
        player.Frame();
    }
    player.Wait(0.5s);
    EXPECT_NEAR(ChunkZeroBottom(), Map().data.firstChunkMaxLevelVerticalOffset, 1e-4f);
    EXPECT_TRUE(player.Sees(Stop(1)));
}

TEST(LevelMap, IsHeldBackPastTheStartAndSpringsBack) {
    Player player;
    AtLevel(player, 1);
    const float start = Map().data.firstChunkMaxLevelVerticalOffset;
    EXPECT_LE(ChunkZeroBottom(), start + 1e-4f) << "the map opens within its start";

    SlowDrag(player, 0.2f, 0.9f);
    EXPECT_GT(ChunkZeroBottom(), start + 0.01f) << "the map gives a little";
    EXPECT_LE(ChunkZeroBottom(), start + 0.1f + 1e-4f) << "but no more than its reach";
    player.Release();
    player.Wait(0.5s);
    EXPECT_NEAR(ChunkZeroBottom(), start, 1e-4f);

    // A flick up at the start glides into the limit and springs back from it too.
    player.Drag(At(player, 0.3f), At(player, 0.5f), 0.05s);
    player.Wait(1.5s);
    EXPECT_NEAR(ChunkZeroBottom(), start, 1e-4f);
}

TEST(LevelMap, WithAFiniteListStopsAtTheFirstStopPastItsEnd) {
    Player player;
    AtLevel(player, 9);
    LevelController::Instance()->database.levels.assign(12, OneBus());
    GameController::Data().infiniteLevels = false;
    Map().Show();
    player.Frame();
    EXPECT_TRUE(player.Sees(Stop(12)));
    EXPECT_FALSE(player.Sees(Stop(13))) << "no stop past the end of the list";

    const auto firstLocked = [] {
        for (const auto& chunk : Map().LoadedChunks())
            if (chunk->HasDisabledLevels()) return chunk->FirstDisabledLevelPostion();
        ADD_FAILURE() << "the end of the list is not on the map";
        return -1.0f;
    };
    const float end = Map().data.lastLevelVerticalOffset;
    SlowDrag(player, 0.9f, 0.1f);
    EXPECT_LT(firstLocked(), end);
    EXPECT_GE(firstLocked(), end - 0.1f - 1e-4f);
    player.Release();
    player.Wait(0.5s);
    EXPECT_NEAR(firstLocked(), end, 1e-4f);

    // A map opened with the end in view springs back until the end stands at its limit.
    AtLevel(player, 11);
    LevelController::Instance()->database.levels.assign(12, OneBus());
    GameController::Data().infiniteLevels = false;
    Map().Show();
    player.Wait(0.5s);
    EXPECT_NEAR(firstLocked(), end, 1e-4f);
}

TEST(LevelMap, ATappedLevelStartsThatLevelAndALockedOneDoesNothing) {
    Player player;
    AtLevel(player, 4);
    // A stop not reached yet shows its number but hides its button: a press on it reaches nothing.
    const GameObject* locked = player.Find(Stop(6));
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->GetComponentInChildren<Button>(), nullptr);
    const RectTransform& lockedRect = RectTransform::Of(*locked);
    player.TapAt(LocalPointToScreen(lockedRect, lockedRect.GetRect().Center()));
    player.Wait(0.5s);
    EXPECT_FALSE(GameController::IsGameActive()) << "a level not reached yet cannot be played";

    // The menu's play button and its hint lie over the stops just played: the map is dragged up until the
    // third is clear.
    SlowDrag(player, 0.3f, 0.6f);
    player.Release();
    player.Tap(Stop(3));
    player.Wait(1s);
    ASSERT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(LevelController::DisplayLevelNumber(), 2);
    EXPECT_FALSE(player.Sees(Stop(3))) << "the map is hidden during a level";
    EXPECT_TRUE(Map().LoadedChunks().empty());

    // Back on the menu, the map centres on the level that was tapped.
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    ASSERT_TRUE(UIController::IsDisplayed<UIMainMenu>());
    EXPECT_NEAR(HeightOf(player, 3), Map().data.currentLevelVerticalOffset, TOLERANCE);
}

TEST(LevelMap, StandsStillWhileAPopupIsOpenEvenWhenItOpensMidDrag) {
    Player player;
    AtLevel(player, 11);
    auto& popup = GameObject::Create("Test popup").AddComponent<TestPopup>();
    const float before = HeightOf(player, 12);

    popup.Open();
    SlowDrag(player, 0.3f, 0.6f);
    player.Release();
    player.Wait(1s);
    EXPECT_NEAR(HeightOf(player, 12), before, TOLERANCE) << "no drag while the popup is open";
    popup.Close();

    // Opened mid-drag, it ends the drag where it was, with no glide or spring after the release.
    player.Press(At(player, 0.3f));
    player.MovePointer(At(player, 0.35f));
    player.MovePointer(At(player, 0.4f));
    const float held = HeightOf(player, 12);
    EXPECT_GT(held, before + 0.05f);
    popup.Open();
    player.MovePointer(At(player, 0.6f));
    player.Release();
    player.Wait(1s);
    EXPECT_NEAR(HeightOf(player, 12), held, TOLERANCE);

    popup.Close();
    SlowDrag(player, 0.3f, 0.4f);
    player.Release();
    EXPECT_NEAR(HeightOf(player, 12), held + 0.1f, TOLERANCE) << "dragging works again once it closes";
}

} // namespace
} // namespace Testing
