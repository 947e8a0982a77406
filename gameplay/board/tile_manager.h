#pragma once

// Dresses the board: a floor tile under every cell that is not a wall, two rows of floor in front of the
// exit row reaching far to both sides, borders where floor meets a wall or the board's edge, corner pieces
// where borders meet, and two long strips along the front. The layout follows only the grid of kinds.
//
// Invariant: a border ends at its base position plus the sum of its offsets, shortened by the sum of its
// trims, whatever the order of the calls that placed and trimmed it.

#include "framework/pools/pool.h"
#include "gameplay/levels/element_type_map.h"
#include "platform/scene/game_object.h"

#include <map>
#include <optional>

namespace Corvane::Stavoro {

/// The look of the board's pieces, from the environment's skin.
struct TileData {
    Prefab cellPrefab;
    Prefab borderPrefab;
    Prefab innerCornerPrefab;
    Prefab outerCornerPrefab;

    const Prefab& CellPrefab() const { return cellPrefab; }
    const Prefab& BorderPrefab() const { return borderPrefab; }
    const Prefab& InnerCornerPrefab() const { return innerCornerPrefab; }
    const Prefab& OuterCornerPrefab() const { return outerCornerPrefab; }
};

class TileManager final : public Component {
public:
    /// How far the front floor reaches beyond each side of the board, in cells.
    int topTilesWidth = 10;

    /// One border side of one cell.
    class BorderInfo {
    public:
        Ref<Transform> border;
        float scaleOffset = 0;
        Vector3 offset;
        Vector3 position;

        /// Places the piece at its base position, turned `rotation` degrees about the vertical.
        void SetPos(Vector3 basePosition, float rotation);
        void SetOffset(Vector3 posOffset, float shortening);

    private:
        friend class TileManager;
        void Apply();

        Pool* pool = nullptr; ///< Where its piece comes from.
    };

    void Init(const TileData& data);
    void Clear();

    /// Lays the pieces out for the grid, after returning every piece that was out to its pool.
    void GenerateTileMap(const ElementTypeMap& map);

    /// The record of that side of the cell, made on first use.
    BorderInfo& GetBorderInfo(int i, int j, Direction direction);

    /// The pieces laid out by the last `GenerateTileMap`, of each kind; the borders include the two strips.
    int CellCount() const { return cellCount; }
    int BorderCount() const;
    int InnerCornerCount() const { return innerCornerCount; }
    int OuterCornerCount() const { return outerCornerCount; }

    void WhenDestroyed() override { Clear(); }

private:
    Transform* PlacePiece(std::optional<Pool>& pool, Vector3 position, float rotation, int& count);
    void ApplyFloorRules(const ElementTypeMap& map, int x, int y);
    void ApplyWallRules(const ElementTypeMap& map, int x, int y);
    Vector3 CellCenter(int x, int y) const;

    int cellCount = 0;
    int innerCornerCount = 0;
    int outerCornerCount = 0;
    int stripCount = 0;
    int levelWidth = 0;

    std::optional<Pool> cellPool;
    std::optional<Pool> borderPool;
    std::optional<Pool> innerCornerPool;
    std::optional<Pool> outerCornerPool;
    Grid<std::map<Direction, BorderInfo>> borders;
};

} // namespace Corvane::Stavoro
