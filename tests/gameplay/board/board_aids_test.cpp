/*
 * Checks two board helpers on a bare stage: the debug overlay that labels cells, and the scatter
 * of decorations below the board. The overlay's tiles are reached through a static lookup by cell,
 * so the helpers here read labels and count tiles without holding any object. The decorations are
 * placed repeatedly, and each round is checked piece by piece against the earlier ones.
 */
#include "gameplay/board/debug_grid_behavior.h"
#include "gameplay/board/decoration_elements.h"
#include "platform/scene/visuals/sprite_renderer.h"
#include "platform/text/text.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;
using Type = LevelElement::Type;

Prefab Tile() {
    return Prefab("Debug tile", [](GameObject& root) {
        auto& tile = root.AddComponent<DebugGridBehavior>();
        // The behaviour's references are wired by hand here, since the prefab is built in code;
        // Label reads its text through textComponent.
        tile.spriteRenderer = root.AddComponent<SpriteRenderer>();
        tile.textComponent = GameObject::Create("Label", &root.GetTransform()).AddComponent<Text>("");
    });
}

std::string Label(int x, int y) {
    const DebugGridBehavior* tile = DebugGridBehavior::Get(x, y);
    // "none" tells a cell without a tile from a tile whose text is empty.
    return tile ? tile->textComponent->GetText() : "none";
}

int TilesOut() {
    int count = 0;
    // The label is a child of its tile, so going through the roots alone counts each tile once.
    for (const GameObject* root : GameObject::Roots())
        count += root->ActiveSelf() && root->GetComponent<DebugGridBehavior>() != nullptr;
    return count;
}

TEST(DebugGrid, LabelsEveryCellAndShowsASearchOrTheKinds) {
    Stage stage;
    DebugGridBehavior::SpawnGrid(Tile(), 3, 2);
    stage.Frame();
    EXPECT_EQ(TilesOut(), 6);
    EXPECT_EQ(Label(2, 1), "(2:1)");
    EXPECT_EQ(Label(3, 0), "none");
    const DebugGridBehavior& corner = *DebugGridBehavior::Get(2, 1);
    EXPECT_FLOAT_EQ(corner.spriteRenderer->color.a, DebugGridBehavior::TINT_ALPHA);
    EXPECT_EQ(corner.GetTransform().Position(),
              LevelController::GetPosition({2, 1}) - Vector3(0, 0, DebugGridBehavior::BACK_OFFSET));

    // With the wall at (1, 0) and the search begun at (1, 1), the start shows 0, its neighbour (0,
    // 1) shows 1, and the wall shows the blocked value.
    ElementTypeMap map(3, 2);
    map(1, 0) = Type::Wall;
    ElementPosition exit;
    DebugGridBehavior::DrawDebugPath(*MapUtils::GetPath(1, 1, map, exit));
    EXPECT_EQ(Label(1, 1), "0");
    EXPECT_EQ(Label(1, 0), std::to_string(MapUtils::BLOCKED));
    EXPECT_EQ(Label(0, 1), "1");
    DebugGridBehavior::DrawDebugMap(map);
    EXPECT_EQ(Label(1, 0), "Wall");
    EXPECT_EQ(Label(0, 0), "Empty");

    // A second overlay replaces the first, and clearing leaves none.
    DebugGridBehavior::SpawnGrid(Tile(), 2, 2);
    stage.Frame();
    // Four, not ten: the six tiles of the 3 by 2 grid must be gone.
    EXPECT_EQ(TilesOut(), 4);
    DebugGridBehavior::Clear();
    stage.Frame();
    EXPECT_EQ(TilesOut(), 0);
    EXPECT_EQ(Label(0, 0), "none");
}

TEST(Decorations, EachPieceFindsRoomClearOfThoseBeforeIt) {
    Stage stage;
    auto& scatter = GameObject::Create("Decorations").AddComponent<DecorationElements>();
    for (int i = 0; i < 6; ++i)
        scatter.elements.push_back({&GameObject::Create("Piece").GetTransform(), {0.6f, 0.6f}});
    // The second vector is a half-size: x runs from -4 to 4 and the lower edge lies at y = -3,
    // from which the drops are measured.
    const BoardBounds bounds{{0, 0, 0}, {4, 3, 0.5f}};
    for (int round = 0; round < 20; ++round) {
        scatter.Randomize(bounds);
        for (size_t i = 0; i < scatter.elements.size(); ++i) {
            const Vector3 at = scatter.elements[i].transform->Position();
            EXPECT_GE(at.x, -4);
            EXPECT_LE(at.x, 4);
            EXPECT_GE(at.y, -3 - DecorationElements::FARTHEST_DROP);
            EXPECT_LE(at.y, -3 - DecorationElements::NEAREST_DROP);
            EXPECT_EQ(at.z, DecorationElements::DEPTH);
            // Order matters: a piece is tested only against those placed earlier, so six pieces
            // make 15 checks a round.
            for (size_t before = 0; before < i; ++before)
                EXPECT_FALSE(scatter.elements[before].IsPositionInRange(at)) << i << " lands on " << before;
        }
    }

    // With no room at all the pieces still get a place, rather than a search without end.
    for (auto& piece : scatter.elements) piece.size = {100, 100};
    // Pieces of 100 by 100 cannot avoid each other in a strip 8 wide, so only the return and the
    // depth are checked, not the overlap.
    scatter.Randomize(bounds);
    EXPECT_EQ(scatter.elements.back().transform->Position().z, DecorationElements::DEPTH);
}

} // namespace
} // namespace Testing
