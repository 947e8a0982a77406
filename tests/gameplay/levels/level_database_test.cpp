/*
 * Checks the data layer beneath the levels: cell arithmetic, the type map, level lookup and the
 * random draw, the element pools, and the saved format. Most tests build a small LevelDatabase in
 * memory and call it directly, without playing. Those that draw or pool objects first create a
 * Stage, which must outlive the calls.
 */
#include "gameplay/levels/level_database.h"

#include "framework/pools/pool.h"
#include "gameplay/levels/element_type_map.h"
#include "gameplay/levels/level_save.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using namespace Corvane;
using testing::ElementsAre;
using Type = LevelElement::Type;

TEST(ElementPosition, HasNeighboursClockwiseFromTheExitAndAHashThatWraps) {
    using Cell = ElementPosition;
    // The first neighbour has the smaller y, so the exit lies towards negative y.
    EXPECT_THAT(Cell().GetNeighbors(), ElementsAre(Cell{0, -1}, Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}));
    // These values fit (x + y)(x + y + 1) / 2 + y in 32 bits. For {50'000, 0} the product
    // 2'500'050'000 wraps to -1'794'917'296 before it is halved.
    EXPECT_EQ((Cell{0, 1}).Hash(), 2);
    EXPECT_EQ((Cell{2, 0}).Hash(), 3);
    EXPECT_EQ((Cell{50'000, 0}).Hash(), -897'458'648);
}

TEST(ElementTypeMap, DoesNotLetAColumnSpillIntoTheNextRow) {
    const ElementTypeMap map(3, 2);
    EXPECT_EQ(map(2, 1), Type::Empty);
    // Counted row by row, (3, 0) would be index 3, the same as (0, 1), and (-1, 1) would be index
    // 2. Both coordinates therefore need their own check.
    EXPECT_THROW(map(3, 0), std::out_of_range);
    EXPECT_THROW(map(-1, 1), std::out_of_range);
}

TEST(LevelDatabase, ClampsAnIndexToItsLevels) {
    LevelDatabase database{.levels = std::vector<LevelData>(3)};
    // Addresses are compared because the three default levels are equal in value.
    EXPECT_EQ(&database.GetLevel(-3), &database.levels[0]);
    EXPECT_EQ(&database.GetLevel(1), &database.levels[1]);
    EXPECT_EQ(&database.GetLevel(8), &database.levels[2]);
}

TEST(LevelDatabase, PastTheEndDrawsAmongTheFlaggedLevelsAndTheLastPlayed) {
    Stage stage;
    LevelDatabase database{.levels = std::vector<LevelData>(5, {.useInRandomizer = false})};
    database.levels[1].useInRandomizer = database.levels[4].useInRandomizer = true;
    const auto outcomes = [&](int display, int lastPlayed, bool replaying) {
        std::set<int> drawn;
        // A hundred draws make it very unlikely that a possible level is missed; the set drops
        // repeats and sorts the rest for ElementsAre.
        for (int i = 0; i < 100; ++i)
            drawn.insert(database.GetRandomLevelIndex(display, lastPlayed, replaying));
        return drawn;
    };
    // Index 3 is inside the list of five and comes back as it is. Index 5 is past it: a replay
    // keeps level 2 although it is not flagged, a new draw adds 2 to the flagged 1 and 4, and -1
    // adds nothing.
    EXPECT_THAT(outcomes(3, 2, true), ElementsAre(3));
    EXPECT_THAT(outcomes(5, 2, true), ElementsAre(2));
    EXPECT_THAT(outcomes(5, 2, false), ElementsAre(1, 2, 4));
    EXPECT_THAT(outcomes(5, -1, false), ElementsAre(1, 4));
}

TEST(LevelDatabase, KeepsANamedPoolForEachElementUntilUnloaded) {
    Stage stage;
    const Prefab figure("Figure", [](GameObject&) {});
    LevelDatabase database{.levelElements = {{Type::Empty, figure}, {Type::Block_Navy_Blue, figure}}};
    database.Initialise();
    // The empty type gets no pool even though the list gives it a prefab.
    EXPECT_FALSE(PoolManager::HasPool("LevelElement_Empty"));
    ASSERT_TRUE(PoolManager::HasPool("LevelElement_Block_Navy_Blue"));
    const Ref<GameObject> passenger = database.levelElements[1].pool->GetPooledObject();
    ASSERT_TRUE(passenger);

    database.Unload();
    // The frame lets the destruction take effect; after it the Ref to the pooled object reads as
    // null.
    stage.Frame();
    EXPECT_FALSE(passenger);
    EXPECT_FALSE(PoolManager::HasPool("LevelElement_Block_Navy_Blue"));
}

TEST(LevelSave, KeepsTheFormatThatPlayersHaveOnDisk) {
    // Names, order and defaults are compared as text, so renaming a member fails here before it
    // can lose a player's progress.
    EXPECT_EQ(ToJson(LevelSave()),
              R"({"MaxReachedLevelIndex":0,"RealLevelNumber":0,"DisplayLevelNumber":0,)"
              R"("ReplayingLevelAgain":false,"IsPlayingRandomLevel":false,"LastPlayerLevelIndex":-1})");
}

} // namespace
} // namespace Testing
