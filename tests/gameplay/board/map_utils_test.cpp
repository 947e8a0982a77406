/*
 * Tests the board's geometry, the searches for passengers who can leave, and the routes they walk.
 * Boards are drawn as rows of text that Board turns into a type map; Letters and Walk turn results
 * back into short strings, so a failure can be read against the drawing. The last test ties the
 * two searches together: on random boards, a passenger must be listed as tappable exactly when a
 * path exists for it.
 */
#include "gameplay/board/map_utils.h"

#include "platform/core/random.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;
using Type = LevelElement::Type;
using Rows = std::vector<std::string>;

/// The exit row comes first: '.' is empty, '#' a wall, 'S' a spawner and any other letter a passenger.
ElementTypeMap Board(const Rows& rows) {
    // The first row sets the width, so rows must not be empty and must all be equally long. Cells
    // marked '.' are never written and rely on the map starting out empty.
    ElementTypeMap map(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            const char mark = rows[y][x];
            if (mark == '#')
                map(x, y) = Type::Wall;
            else if (mark == 'S')
                map(x, y) = Type::Spawner;
            else if (mark != '.')
                map(x, y) = Type::Block_Blue;
        }
    }
    return map;
}

// Keeps the order of the cells, so comparing the string also checks the order in which a search
// found them.
std::string Letters(const Rows& rows, const std::vector<ElementPosition>& cells) {
    std::string letters;
    for (const ElementPosition cell : cells) letters += rows[cell.y][cell.x];
    return letters;
}

/// The walk of the passenger on `start`, as the cells under its waypoints.
std::string Walk(const ElementTypeMap& map, ElementPosition start) {
    // This geometry puts cell (x, y) at X = x, Z = -y.
    const auto path = MapUtils::CalculatePath(start.x, start.y, map, {.levelWidth = 1, .startZ = 0.5f});
    if (!path) return "no route";
    std::string cells;
    // The point outside the exit lies at Z = 1 and so reads as row -1: a walk leaving by column 1
    // ends in (1:-1).
    for (const Vector3& point : *path)
        cells += ElementPosition{RoundToInt(point.x), RoundToInt(-point.z)}.ToString();
    return cells;
}

TEST(BoardGeometry, CentresTheBoardAndCountsRowsAwayFromTheExit) {
    const BoardGeometry odd{.levelWidth = 7};
    // Column 0 of 7 lies three cells left of the centre, hence X = -3. Z falls by one for each row
    // away from the exit.
    EXPECT_EQ(odd.GetPosition({0, 0}), Vector3(-3, 0, 4));
    EXPECT_EQ(odd.GetPosition({6, 7}), Vector3(3, 0, -3));
    EXPECT_EQ(odd.GetExitPoint(3), Vector3(0, 0, 5));

    const BoardGeometry scaled{.levelWidth = 4, .levelElementSize = 2, .startZ = -1.5f, .posY = 0.25f};
    // X is (3 - 1.5) * 2 = 3, and Z is -1.5 - (1 + 0.5) * 2 = -4.5, because a position is the
    // middle of its cell.
    EXPECT_EQ(scaled.GetPosition({3, 1}), Vector3(3, 0.25f, -4.5f));
}

TEST(Reachability, ListsThoseWithARouteInOrderOfDiscovery) {
    // An x is a passenger without a route, so a search that wrongly reaches one adds an x to the
    // string.
    const struct {
        const char* what;
        Rows rows;
        const char* found;
    } cases[] = {
        {"a full exit row", {"#a#b", "x..x"}, "ab"},
        {"the exit row first, then layer by layer", {".#.a", ".#bx", "cxxx"}, "abc"},
        {"left, back, right around a cell", {"#.#", "a.c", "xbx"}, "abc"},
        {"the flood turns back toward the exit", {".###", ".#c#", "...b", "a###"}, "abc"},
        {"each is listed once", {"...", ".a.", "..."}, "a"},
        {"a pocket leads nowhere", {".#", "ax", ".x"}, "a"},
        {"a spawner blocks", {".", "S", ".", "x"}, ""},
    };
    for (const auto& [what, rows, found] : cases)
        EXPECT_EQ(Letters(rows, MapUtils::GetAvailableElementsNew(Board(rows))), found) << what;
}

TEST(Reachability, TheRowScanSeesIntoPocketsButStopsAfterAFullRow) {
    // The empty cell at (2, 1) is closed off from the exit, yet c and d beside it are listed. Row
    // 2 has no empty cell and ends the scan, so the gap at (0, 3) adds nobody.
    const Rows rows{".b##", "a#.d", "xxcx", ".xxx"};
    EXPECT_EQ(Letters(rows, MapUtils::GetAvailableElements(Board(rows))), "abcd");
    EXPECT_TRUE(MapUtils::GetAvailableElements(Board({".."})).empty());
}

// A walk leaves out its start and the exit-row cell it passes through. Straight ahead from (1, 3)
// gives (1:2)(1:1)(1:-1), with no waypoint for (1, 0).
TEST(Paths, TakeTheShortestWayAndBreakTiesToTheLeft) {
    const struct {
        const char* what;
        Rows rows;
        ElementPosition start;
        const char* walk;
    } cases[] = {
        {"from the exit row", {"#a#"}, {1, 0}, "(1:-1)"},
        {"from just behind it", {"..", ".a"}, {1, 1}, "(1:-1)"},
        {"straight ahead", {"...", "...", "...", ".a."}, {1, 3}, "(1:2)(1:1)(1:-1)"},
        {"two exits equally near", {".#.", ".a."}, {1, 1}, "(0:1)(0:-1)"},
        {"the same, the right one met first", {".#.#", ".#..", "..a."}, {2, 2}, "(2:1)(2:-1)"},
        {"a tie between unlike ways", {".###.", ".#...", "..a##"}, {2, 2}, "(1:2)(0:2)(0:1)(0:-1)"},
        {"tracing back prefers left to back", {"#.", "..", "a."}, {0, 2}, "(0:1)(1:1)(1:-1)"},
        {"and back to right", {".#", "..", ".a"}, {1, 2}, "(0:2)(0:1)(0:-1)"},
        {"away from the exit first", {"##.", "a#.", "..."}, {0, 1}, "(0:2)(1:2)(2:2)(2:1)(2:-1)"},
        {"shut in", {".x.", "Sa#", "..#"}, {1, 1}, "no route"},
    };
    for (const auto& [what, rows, start, walk] : cases) EXPECT_EQ(Walk(Board(rows), start), walk) << what;
}

TEST(Paths, TheSearchReportsItsExitAndItsDistances) {
    ElementPosition exit;
    // The exit at (1, 0) is two steps away through (1, 1). The search stops there, so (1, 3),
    // three steps away, is still unreached although a way to it is open.
    const auto distances = MapUtils::GetPath(0, 1, Board({"#..", "a..", "#.#", "..."}), exit);
    ASSERT_TRUE(distances);
    EXPECT_EQ(exit, (ElementPosition{1, 0}));
    EXPECT_EQ((*distances)[exit], 2);
    EXPECT_EQ((*distances)(0, 0), MapUtils::BLOCKED);
    EXPECT_EQ((*distances)(1, 3), MapUtils::UNREACHED);

    EXPECT_FALSE(MapUtils::GetPath(0, 1, Board({"#", "a"}), exit));
    // A failed search overwrites the exit left by the earlier call.
    EXPECT_EQ(exit, (ElementPosition{-1, -1}));
}

TEST(Paths, ExistForExactlyThePassengersWhoMayBeTapped) {
    // The fixed seed lets a failing board come up again on the next run.
    RandomGenerator random(7);
    for (int round = 0; round < 200; ++round) {
        Rows rows(random.Range(1, 9), std::string(random.Range(1, 9), '.'));
        for (std::string& row : rows)
            for (char& mark : row) mark = "....aa#S"[random.Range(0, 8)];

        const ElementTypeMap map = Board(rows);
        const auto tappable = MapUtils::GetAvailableElementsNew(map);
        for (int y = 0; y < map.Height(); ++y) {
            for (int x = 0; x < map.Width(); ++x) {
                const bool canLeave = rows[y][x] == 'a' && Walk(map, {x, y}) != "no route";
                // Counting, rather than looking for the cell, also catches a passenger listed
                // twice, and walls or empty cells listed at all.
                ASSERT_EQ(std::ranges::count(tappable, ElementPosition{x, y}), canLeave ? 1 : 0)
                    << testing::PrintToString(rows) << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace Testing
