#include "gameplay/revive/revive_effect.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "tests/gameplay/powerups/level_play.h"

namespace Testing {
namespace {

using Corvane::Stavoro::SpawnerElementBehavior;
using Type = LevelElement::Type;

using namespace RowLetters;

// Red comes first and the reds stand at the back, so a dock of five fills with blues and greens.
LevelData Jammed() {
    return Level({"B B B", "G G G", "R R R"}, {R, B, G});
}

/// Fills the dock with three blues and two greens, which loses the level.
void Jam(Player& player) {
    StartOpenLevel(player, Jammed());
    WaitForTheBus(player);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}) {
        ASSERT_TRUE(TapCell(player, cell));
        Settle(player);
    }
    ASSERT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Lost);
}

TEST(Revive, SendsTheLastThreeOfTheDockBackToTheirCellsWhereTheyStayInPlay) {
    Player player;
    Jam(player);
    ASSERT_EQ(InTheDock(), 5);
    const std::vector<Ref<BaseCharacterBehavior>> before = [] {
        std::vector<Ref<BaseCharacterBehavior>> all;
        for (const auto& slot : DockBehavior::Slots())
            if (slot && slot->GetSlotCase()) all.emplace_back(slot->GetSlotCase()->Behavior());
        return all;
    }();

    GameController::Revive();
    EXPECT_EQ(InTheDock(), 2);
    for (size_t i = 2; i < before.size(); ++i) {
        ASSERT_TRUE(before[i]);
        EXPECT_TRUE(IsOnTheBoard(*before[i]))
            << "on the board while it walks, so the level is not won without it";
        EXPECT_TRUE(before[i]->IsMovementActive());
    }
    Settle(player, ExpectEachPassengerInOnePlace);
    for (size_t i = 2; i < before.size(); ++i) {
        const ElementPosition cell = before[i]->GetElementPosition();
        EXPECT_EQ(LevelController::GetLevelElement(cell), before[i].Get());
        EXPECT_FALSE(before[i]->IsMovementActive());
    }
    EXPECT_TRUE(GameController::IsGameActive());
}

TEST(Revive, AWalkBackEndsWithItsLevel) {
    Player player;
    Jam(player);
    GameController::Revive();
    player.Frame(5);
    GameController::ReplayLevel();
    Settle(player);
    EXPECT_EQ(LevelController::LevelElements().size(), 9u);
    EXPECT_EQ(InTheDock(), 0);
    for (const LevelElementBehavior* element : LevelController::LevelElements())
        EXPECT_EQ(LevelController::GetLevelElement(element->GetElementPosition()), element);
}

TEST(Revive, ACellThatASpawnerRefilledIsHandedBackToIt) {
    Player player;
    LevelData level = Level({"B G G G", "S R R R"}, {R, G, B}, {.slots = 3});
    level.spawnerData = {{.elementPosition = {0, 1}, .spawnQueue = {B, B}}};
    StartOpenLevel(player, std::move(level));
    WaitForTheBus(player);
    const auto* spawner = dynamic_cast<SpawnerElementBehavior*>(LevelController::GetLevelElement({0, 1}));
    ASSERT_TRUE(spawner);
    const Ref<BaseCharacterBehavior> first =
        dynamic_cast<BaseCharacterBehavior*>(LevelController::GetLevelElement({0, 0}));
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}}) {
        ASSERT_TRUE(TapCell(player, cell));
        Settle(player);
    }
    ASSERT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Lost);
    ASSERT_EQ(spawner->SpawnQueue().size(), 1u);
    const Ref<LevelElementBehavior> released = LevelController::GetLevelElement({0, 0});
    ASSERT_TRUE(released && released.Get() != first.Get());

    GameController::Revive();
    EXPECT_EQ(spawner->SpawnQueue().size(), 2u) << "the released passenger is queued again";
    EXPECT_EQ(std::ranges::count(LevelController::LevelElements(), released.Get()), 0) << "and off the board";
    EXPECT_EQ(LevelController::GetLevelElement({0, 0}), first.Get());
    Settle(player, ExpectEachPassengerInOnePlace);
    EXPECT_EQ(LevelController::GetLevelElement({0, 0}), first.Get());
}

TEST(Revive, APassengerTheHintMadeOutOfASpawnerGoesBackWhereTheSpawnerReleases) {
    Player player;
    // The spawner releases a green at once onto the cell in front of it and keeps the red.
    LevelData level = Level({"R B . B", ". B S G", "R G . ."}, {R, B, G}, {.slots = 3});
    level.spawnerData = {{.elementPosition = {2, 1}, .spawnQueue = {R, G}}};
    StartOpenLevel(player, std::move(level), true);
    Settle(player);
    const auto* spawner = dynamic_cast<SpawnerElementBehavior*>(LevelController::GetLevelElement({2, 1}));
    ASSERT_TRUE(spawner);
    ASSERT_EQ(LevelController::GetElementType({2, 0}), Type::Block_Green);
    ASSERT_TRUE(TapCell(player, {0, 0}));
    Settle(player);
    // With the second red on its way from the back, the hint finds only the spawner's red to bring, and a
    // blue from the front fills the dock before the second red arrives, which then walks back.
    ASSERT_TRUE(TapCell(player, {0, 2}));
    player.Tap("Hint");
    ASSERT_EQ(InTheDock(), 2) << "the spawner's red joined the one waiting";
    ASSERT_TRUE(spawner->SpawnQueue().empty());
    ASSERT_TRUE(TapCell(player, {1, 0}));
    Settle(player);
    ASSERT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Lost);
    ASSERT_EQ(LevelController::GetElementType({0, 2}), Type::Block_Red);

    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Revive"); }, 5s));
    player.Wait(1.5s);
    player.Tap("Revive");
    player.Frame();
    player.Tap("Get Reward Button");
    Settle(player, ExpectEachPassengerInOnePlace);
    ASSERT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(InTheDock(), 0);
    EXPECT_EQ(LevelController::GetElementType({2, 0}), Type::Block_Red)
        << "where it would have been released";
    EXPECT_EQ(spawner->SpawnQueue(), std::vector{Type::Block_Green})
        << "the green released there went back in";

    for (const ElementPosition cell :
         {ElementPosition{0, 0}, {2, 0}, {0, 2}, {1, 0}, {1, 1}, {3, 0}, {2, 0}, {3, 1}, {1, 2}}) {
        EXPECT_TRUE(TapCell(player, cell)) << cell.ToString();
        Settle(player);
    }
    EXPECT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Won) << "nobody was lost or doubled";
}

TEST(WalkBack, APassengerThatFindsTheDockFullGoesBackToItsCell) {
    Player player;
    StartOpenLevel(player, Level({"B G Y", "B G Y", "B G Y", "R R R"}, {R, B, G, Y}, {.slots = 3}));
    WaitForTheBus(player);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}}) {
        ASSERT_TRUE(TapCell(player, cell));
        Settle(player);
    }
    // The yellow takes the last slot while the blue behind it is still on its way.
    const Ref<BaseCharacterBehavior> late =
        dynamic_cast<BaseCharacterBehavior*>(LevelController::GetLevelElement({0, 1}));
    ASSERT_TRUE(TapCell(player, {2, 0}));
    ASSERT_TRUE(TapCell(player, {0, 1}));
    ASSERT_TRUE(player.WaitUntil([&] { return IsOnTheBoard(*late); }, 5s)) << "it never came back";
    EXPECT_TRUE(late->IsMovementActive()) << "placed at once, it walks back";
    EXPECT_EQ(InTheDock(), 3);
    Settle(player, ExpectEachPassengerInOnePlace);
    EXPECT_EQ(LevelController::GetLevelElement({0, 1}), late.Get());
    EXPECT_FALSE(late->IsMovementActive());
}

TEST(WalkBack, AWalkThatEndsOnACellWithNoWayOutEndsInTheBlockedPose) {
    Player player;
    StartOpenLevel(player, Jammed());
    WaitForTheBus(player);
    // A red at the back has no way out. A walk back onto the board (an undo, a revive) ends where the walk's
    // own end would leave it idling like those who can leave.
    const Ref<BaseCharacterBehavior> red =
        dynamic_cast<BaseCharacterBehavior*>(LevelController::GetLevelElement({1, 2}));
    ASSERT_TRUE(red);
    ASSERT_FALSE(red->IsHighlighted());
    red->MoveTo({LevelController::GetPosition({1, 1}), LevelController::GetPosition({1, 2})}, false, {});
    Settle(player, ExpectEachPassengerOnTheBoardToLookAsFreeAsItIs);
    EXPECT_FALSE(red->IsMovementActive());
}

TEST(Revive, AClosedInCellIsLeftAcrossWhateverStandsInTheWay) {
    Player player;
    // The back corner is shut in by a wall and passengers: the way out crosses them.
    StartOpenLevel(player, Level({"R R R", "# B #", "B . B"}));
    const std::vector<Vector3> route = ReviveEffect::CalculateCustomSimplePath(0, 2);
    // Straight out over the wall in front and the passenger in the exit row.
    const std::vector<Vector3> expected{LevelController::GetPosition(0, 1),
                                        LevelController::GetPosition(0, 0)};
    EXPECT_EQ(route, expected);
    EXPECT_TRUE(ReviveEffect::CalculateCustomSimplePath(1, 0).empty()) << "the exit row is already out";
}

} // namespace
} // namespace Testing
