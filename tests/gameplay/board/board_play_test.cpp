#include "gameplay/elements/humanoid_character_behavior.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "platform/core/files.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "tests/player/board_player.h"
#include "tests/player/passenger_places.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Testing {
namespace {

using namespace Corvane::Stavoro;

/// Two colours in two rows; the back row leaves only once the front one has.
LevelData TwoRows() {
    return Level({"R R R", "B B B"});
}

/// Runs frames, checking the passengers at every one, until the condition holds.
bool PlayUntil(Player& player, const std::function<bool()>& condition, int frameLimit = 3600) {
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (condition()) return true;
        player.Frame();
        ExpectEachPassengerInOnePlace();
        ExpectEachPassengerOnTheBoardToLookAsFreeAsItIs();
        // The quick look at the world must see every passenger that a search of the whole scene finds.
        EXPECT_EQ(LookAtTheWorld().passengers.size(), FindComponents<BaseCharacterBehavior>().size());
    }
    return condition();
}

bool IsDisplayedLevelComplete() {
    return UIController::IsDisplayed<Pellio::UILevelComplete>();
}

TEST(BoardPlay, TapsThroughTheScreenWinTheLevelWithEveryPassengerAlwaysInOnePlace) {
    // Slowly, letting the board come to rest between taps, and as fast as a press and release allow.
    for (const bool slowly : {true, false}) {
        SCOPED_TRACE(slowly ? "slowly" : "on consecutive frames");
        Player player;
        const int level = LevelController::DisplayLevelNumber();
        StartLevel(player, TwoRows(), false);
        // The back row is blocked from the first frame, and looks it before anyone has moved.
        ExpectEachPassengerOnTheBoardToLookAsFreeAsItIs();
        for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}) {
            if (slowly) PlayUntil(player, [] { return !IsBoardMoving(); });
            EXPECT_TRUE(TapCell(player, cell)) << cell.ToString();
            ExpectEachPassengerInOnePlace();
        }
        EXPECT_TRUE(PlayUntil(player, IsDisplayedLevelComplete));
        EXPECT_EQ(LevelOutcome(level), Outcome::Won);
        EXPECT_EQ(LevelController::DisplayLevelNumber(), level + 1) << "the counter moves on once";
        EXPECT_TRUE(LevelController::LevelElements().empty() && DockBehavior::Instance()->IsEmpty());
    }
}

TEST(BoardPlay, APassengerWithoutARouteRefusesTheTapAndOneBehindAFreedCellTakesIt) {
    Player player;
    StartLevel(player, TwoRows(), false);
    EXPECT_FALSE(TapCell(player, {1, 1})) << "walled in by the front row";
    EXPECT_FALSE(LevelController::GetLevelElement({1, 1})->IsSubmitted());

    EXPECT_TRUE(TapCell(player, {1, 0}));
    EXPECT_EQ(LevelController::GetElementType({1, 0}), LevelElement::Type::Empty)
        << "the cell is free at once, before the walk";
    EXPECT_TRUE(LevelController::GetLevelElement({1, 1})->IsHighlighted());
    EXPECT_TRUE(TapCell(player, {1, 1}));
}

TEST(BoardPlay, PassengersFaceThePlayerAtRestAndTheirWayWhileTheyWalk) {
    // The camera looks along +Z, so a face turned to the player points along -Z.
    constexpr float FACING = 0.99f;
    Player player;
    StartLevel(player, TwoRows(), true);
    BaseCharacterBehavior* walker =
        dynamic_cast<BaseCharacterBehavior*>(LevelController::GetLevelElement({1, 0}));
    ASSERT_NE(walker, nullptr);
    for (const LevelElementBehavior* element : LevelController::LevelElements())
        EXPECT_LT(element->GetTransform().Forward().z, -FACING) << element->GetElementPosition().ToString();

    ASSERT_TRUE(TapCell(player, {1, 0}));
    EXPECT_TRUE(PlayUntil(player, [&] { return walker->IsMovementActive(); }));
    player.Frame(5);
    EXPECT_GT(walker->GetTransform().Forward().z, FACING) << "off the board, towards the exit";

    EXPECT_TRUE(PlayUntil(player, [] { return !IsBoardMoving(); }));
    EXPECT_LT(walker->GetTransform().Forward().z, -FACING) << "settled in the dock";
}

TEST(BoardPlay, APressThatTheInterfaceTakesDoesNotReachThePassengerBeneath) {
    Player player;
    StartLevel(player, TwoRows(), false);
    player.Tap("Menu");
    ASSERT_TRUE(player.Sees("Quit popup"));
    EXPECT_FALSE(TapCell(player, {1, 0})) << "the press belongs to the confirmation's dimmed backdrop";
    EXPECT_FALSE(LevelController::GetLevelElement({1, 0})->IsSubmitted());
}

TEST(BoardPlay, ADockFullOfColoursThatNoBusWantsLosesTheLevel) {
    Player player;
    const int level = LevelController::DisplayLevelNumber();
    StartLevel(player, NoMatch(), false);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}})
        EXPECT_TRUE(TapCell(player, cell));
    EXPECT_TRUE(PlayUntil(player, [] { return UIController::IsDisplayed<Pellio::UILevelFailed>(); }));
    EXPECT_EQ(LevelOutcome(level), Outcome::Lost);
    EXPECT_EQ(LevelController::DisplayLevelNumber(), level) << "a loss does not move the counter on";
    EXPECT_FALSE(TapCell(player, {3, 0})) << "input is off after a loss";
}

TEST(BoardPlay, ALevelLostBeforeItsLastBusLeavesIsNotWonWhenTheBusGoes) {
    Player player;
    const int level = LevelController::DisplayLevelNumber();
    StartLevel(player, TwoRows(), false);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}})
        EXPECT_TRUE(TapCell(player, cell));
    // Everybody has left the dock for a bus, and the last bus has yet to drive off.
    ASSERT_TRUE(PlayUntil(player, [] {
        return LevelController::LevelElements().empty() && DockBehavior::Instance()->IsEmpty();
    }));
    ASSERT_TRUE(GameController::IsGameActive());
    GameController::LoseGame(); // as a bomb would
    Settle(player, [] { EXPECT_FALSE(IsDisplayedLevelComplete()); });
    EXPECT_EQ(LevelOutcome(level), Outcome::Lost);
    EXPECT_EQ(LevelController::DisplayLevelNumber(), level) << "a lost game is never counted as won";
}

/// The shipped solution of a level, for one way of playing it, as cells.
std::vector<ElementPosition> Solution(int number, const std::string& mode) {
    const std::string text = Platform::Files::Read(fmt::format("tests/solutions/{:03}.json", number));
    std::vector<ElementPosition> taps;
    const size_t start = text.find('"' + mode + "\": \"");
    EXPECT_NE(start, std::string::npos) << mode;
    std::istringstream cells(text.substr(start + mode.size() + 5,
                                         text.find('"', start + mode.size() + 5) - start - mode.size() - 5));
    for (std::string cell; cells >> cell;) {
        ElementPosition tap;
        EXPECT_EQ(std::sscanf(cell.c_str(), "%d,%d", &tap.x, &tap.y), 2) << cell;
        taps.push_back(tap);
    }
    return taps;
}

TEST(BoardPlay, ShippedSolutionsWinInEveryModeAndAtEveryFrameRate) {
    // Level 100 has every effect, spawners and reserved seats; level 80 has every effect but the ropes of
    // one.
    const struct {
        int level;
        const char* mode;
        int fps;
    } cases[] = {{100, "bus", 60}, {100, "dock", 30}, {100, "busWithoutEffects", 120}, {80, "dock", 60}};
    for (const auto& [number, mode, fps] : cases) {
        SCOPED_TRACE(fmt::format("level {} in {} mode at {} fps", number, mode, fps));
        Player player;
        player.frameTime = Seconds(1.0 / fps);
        LevelData level = LevelController::Instance()->database.levels.at(size_t(number - 1));
        if (std::string_view(mode) == "busWithoutEffects")
            for (ElementData& element : level.elementsData)
                if (element.specialEffectType != SpecialEffectType::Reserved)
                    element.specialEffectType = SpecialEffectType::None;
        const int display = LevelController::DisplayLevelNumber();
        StartLevel(player, std::move(level), std::string_view(mode) == "dock");
        for (const ElementPosition tap : Solution(number, mode)) {
            Settle(player, [&] { ExpectEachPassengerInOnePlace(); });
            ASSERT_EQ(LevelOutcome(display), Outcome::Open) << "before " << tap.ToString();
            EXPECT_TRUE(TapCell(player, tap)) << tap.ToString();
        }
        Settle(player, [&] { ExpectEachPassengerInOnePlace(); });
        EXPECT_EQ(LevelOutcome(display), Outcome::Won);
    }
}

} // namespace
} // namespace Testing
