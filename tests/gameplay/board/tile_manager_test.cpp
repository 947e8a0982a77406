/*
 * Lays out floor, border and corner pieces for small type maps and checks their counts, places and
 * sizes. Board sets up a stage and a TileManager with prefabs that add nothing of their own, and
 * Map builds the grid to lay out. Results are read in two ways: from the manager's counts and
 * border records, and from the active objects in the scene.
 */
#include "gameplay/board/level_controller.h"
#include "gameplay/board/tile_manager.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;
using Type = LevelElement::Type;

Prefab Piece(std::string name) {
    return Prefab(std::move(name), [](GameObject&) {});
}

// The stage must stay declared before tiles: members are initialised in that order, and tiles
// creates a game object in its initialiser.
struct Board {
    Stage stage;
    TileManager& tiles = GameObject::Create("Tiles").AddComponent<TileManager>();

    Board() {
        tiles.Init({.cellPrefab = Piece("Cell"),
                    .borderPrefab = Piece("Border"),
                    .innerCornerPrefab = Piece("Inner"),
                    .outerCornerPrefab = Piece("Outer")});
    }

    /// The border pieces that are out, where they stand.
    static std::vector<Vector3> BorderPositions() {
        std::vector<Vector3> positions;
        // Inactive pieces are skipped, so one that has been put away does not count as part of the
        // picture.
        for (const GameObject* root : GameObject::Roots())
            if (root->name.starts_with("Tile_Border") && root->ActiveSelf())
                positions.push_back(root->GetTransform().Position());
        return positions;
    }
};

ElementTypeMap Map(int width, int height, std::initializer_list<ElementPosition> walls = {}) {
    ElementTypeMap map(width, height, Type::Empty);
    for (const ElementPosition wall : walls) map[wall] = Type::Wall;
    return map;
}

TEST(BoardTiles, AnOpenBoardHasFloorBordersCornersAndTheTwoFrontStrips) {
    Board board;
    board.tiles.GenerateTileMap(Map(3, 2));
    // Six floor cells and two strips of 23 make 52.
    EXPECT_EQ(board.tiles.CellCount(), 6 + 2 * (3 + 20));
    // Two borders down each side, three along the back and one for each strip; the front of the
    // board stays open.
    EXPECT_EQ(board.tiles.BorderCount(), 2 + 2 + 3 + 2);
    EXPECT_EQ(board.tiles.InnerCornerCount(), 2);
    EXPECT_EQ(board.tiles.OuterCornerCount(), 2);

    std::vector<float> stripXs;
    // The board is three cells wide around X = 0, so only the strips' borders lie further out than
    // 5.
    for (const Vector3& position : Board::BorderPositions())
        if (std::abs(position.x) > 5) stripXs.push_back(position.x);
    ASSERT_EQ(stripXs.size(), 2u);
    EXPECT_NEAR(std::min(stripXs[0], stripXs[1]), -11.82f, 1e-4f);
    EXPECT_NEAR(std::max(stripXs[0], stripXs[1]), 11.82f, 1e-4f);

    // A trimmed left border of the front row: pulled back from its inner corner and shortened.
    const TileManager::BorderInfo& left = board.tiles.GetBorderInfo(0, 0, Direction::Left);
    ASSERT_TRUE(left.border);
    // The border loses 0.16 of its length and moves back by half of that. Its far end therefore
    // stays half a cell from the middle: 0.08 + 0.84 / 2 = 0.5.
    EXPECT_NEAR(left.border->Position().z, LevelController::StartZ() - 0.5f - 0.08f, 1e-4f);
    EXPECT_NEAR(left.border->LocalScale().x, 0.84f, 1e-4f);
}

TEST(BoardTiles, WallsAreBorderedWhereTheyMeetFloor) {
    Board board;
    // Row 0: a wall at the front between two floor cells. Row 2: a wall in a ring of walls.
    board.tiles.GenerateTileMap(Map(3, 4, {{1, 0}, {0, 2}, {1, 2}, {2, 2}, {1, 1}, {1, 3}}));
    // The middle of the front row, from which the border's distance is measured.
    const float front = LevelController::StartZ() - 0.5f;

    const TileManager::BorderInfo& forward = board.tiles.GetBorderInfo(1, 0, Direction::Forward);
    ASSERT_TRUE(forward.border);
    EXPECT_NEAR(forward.position.z, front + 0.66f, 1e-4f);
    // The cells on both sides, (0, 0) and (2, 0), are floor, so the wall needs a border toward
    // each.
    EXPECT_TRUE(board.tiles.GetBorderInfo(1, 0, Direction::Left).border);
    EXPECT_TRUE(board.tiles.GetBorderInfo(1, 0, Direction::Right).border);

    // The wall at (1, 1) has a wall in front and behind it, so neither side gets a border.
    EXPECT_FALSE(board.tiles.GetBorderInfo(1, 1, Direction::Forward).border);
    EXPECT_FALSE(board.tiles.GetBorderInfo(1, 2, Direction::Left).border) << "walled in on the left";
    EXPECT_FALSE(board.tiles.GetBorderInfo(1, 2, Direction::Right).border) << "walled in on the right";
}

TEST(BoardTiles, LayingOutTheSameGridTwiceGivesTheSamePicture) {
    Board board;
    // One wall stands inside the board, one in a back corner and one in a front corner, to bring
    // in different kinds of edges.
    const ElementTypeMap map = Map(5, 4, {{2, 1}, {0, 3}, {4, 0}});
    board.tiles.GenerateTileMap(map);
    const auto first = Board::BorderPositions();
    const int cells = board.tiles.CellCount();
    // Nothing is cleared in between: the second layout has to replace the first, or the counts
    // would grow.
    board.tiles.GenerateTileMap(map);
    EXPECT_EQ(board.tiles.CellCount(), cells);
    auto second = Board::BorderPositions();
    auto sorted = first;
    // The order of the scene's roots is not part of the picture, so both lists are sorted by
    // position before they are compared.
    const auto order = [](Vector3 a, Vector3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    std::ranges::sort(sorted, order);
    std::ranges::sort(second, order);
    EXPECT_EQ(sorted, second);
}

} // namespace
} // namespace Testing
