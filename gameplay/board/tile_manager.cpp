/*
 * Lays the floor tiles, borders and corner pieces of a board, taking them from four pools that
 * `Init` must create first. `GenerateTileMap` takes back the last board's pieces and visits each
 * cell. A floor cell places its tile and the borders on the board's left, right and back edges; a
 * wall places the borders between itself and the floor. Corners pull back the borders they touch,
 * even those of a neighbour not visited yet. That works because a `BorderInfo` sums its trims
 * apart from its position, so trimming and placing may come in either order.
 */
#include "gameplay/board/tile_manager.h"

#include "gameplay/board/level_controller.h"

namespace Corvane::Stavoro {
namespace {

constexpr Vector3 RIGHT{1, 0, 0};
constexpr Vector3 LEFT{-1, 0, 0};
constexpr Vector3 FORWARD{0, 0, 1};
constexpr Vector3 BACK{0, 0, -1};

/// A border that meets a corner piece is pulled back from it: a short trim where one corner stands at an
/// end, a long one where an inner corner takes room on both sides.
constexpr float SHORT_SHIFT = 0.08f;
// Each shift is half its trim, so only the end at the corner moves: a piece from -0.5 to 0.5 then
// runs from -0.34 to 0.5.
constexpr float SHORT_TRIM = 0.16f;
constexpr float LONG_SHIFT = 0.16f;
// An inner corner takes 0.32 of each line it joins, an outer one 0.16. On the front edge the short
// trim is enough for a side border, because the corner there already stands 0.16 further ahead.
constexpr float LONG_TRIM = 0.32f;

/// The front edge's pieces stand a little ahead of the row, where the floor in front begins.
constexpr float FRONT_EDGE = 0.66f;
constexpr float HALF = 0.5f;

constexpr float STRIP_LENGTH = 20;
// `HALF` plus this is `FRONT_EDGE`, which puts the strips in line with the front borders of the
// walls in row 0.
constexpr float STRIP_Z = 0.16f;
constexpr float STRIP_GAP = 0.32f;

void Trim(TileManager::BorderInfo& border, float shift, Vector3 direction, float trim) {
    border.SetOffset(direction * shift, trim);
}

Quaternion Turn(float degrees) {
    return Euler(0, degrees, 0);
}

} // namespace

// The piece is taken on the first call and kept afterwards. Trims recorded before that take effect
// here. If the pool gives nothing, only the position is stored.
void TileManager::BorderInfo::SetPos(Vector3 basePosition, float rotation) {
    if (!border && pool)
        if (GameObject* piece = pool->GetPooledObject()) border = &piece->GetTransform();
    position = basePosition;
    if (Transform* piece = border) piece->SetRotation(Turn(rotation));
    Apply();
}

// Trims add up, one for each corner the border meets. Short trims at both ends cancel each other's
// shift and leave a centred piece of length 0.68.
void TileManager::BorderInfo::SetOffset(Vector3 posOffset, float shortening) {
    offset += posOffset;
    scaleOffset += shortening;
    Apply();
}

void TileManager::BorderInfo::Apply() {
    Transform* piece = border;
    if (!piece) return;
    piece->SetPosition(position + offset);
    // The length lies along the piece's own x axis and turns with it, while `offset` is in world
    // axes. The scale is set outright, so a reused piece that was a long strip loses its old
    // length.
    piece->SetLocalScale({1 - scaleOffset, 1, 1});
}

void TileManager::Init(const TileData& data) {
    cellPool.emplace(data.cellPrefab, "Tile_Cell");
    borderPool.emplace(data.borderPrefab, "Tile_Border");
    outerCornerPool.emplace(data.outerCornerPrefab, "Tile_OuterCorner");
    innerCornerPool.emplace(data.innerCornerPrefab, "Tile_InnerCorner");
}

// The border entries point at the pools and their pieces, so they are dropped together with them.
void TileManager::Clear() {
    for (std::optional<Pool>* pool : {&cellPool, &borderPool, &outerCornerPool, &innerCornerPool}) {
        if (!*pool) continue;
        PoolManager::DestroyPool(&**pool);
        pool->reset();
    }
    borders = {};
    cellCount = innerCornerCount = outerCornerCount = stripCount = 0;
}

// Trimming can create an entry that has no piece, so entries are counted by their piece and not by
// their presence.
int TileManager::BorderCount() const {
    int count = stripCount;
    for (int x = 0; x < borders.Width(); ++x)
        for (int y = 0; y < borders.Height(); ++y)
            for (const auto& [direction, info] : borders(x, y))
                if (info.border) ++count;
    return count;
}

// Columns are centred on x = 0 and rows run back from the start line. With a width of 5 and a
// start z of 4.5, cell (0, 0) is at x -2, z 4, and row -1 lies in front at z 5.
Vector3 TileManager::CellCenter(int x, int y) const {
    return {float(x) - float(levelWidth) / 2 + HALF, LevelController::PosY(),
            LevelController::StartZ() - float(y) - HALF};
}

// Returns null, and leaves `count` alone, when there is no pool or it gives no piece. The scale is
// reset because the pools reuse pieces, and a border may come back trimmed or stretched.
Transform* TileManager::PlacePiece(std::optional<Pool>& pool, Vector3 position, float rotation, int& count) {
    if (!pool) return nullptr;
    GameObject* piece = pool->GetPooledObject();
    if (!piece) return nullptr;
    Transform& transform = piece->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(Turn(rotation));
    transform.SetLocalScale(1);
    ++count;
    return &transform;
}

// Looking up a direction creates its entry, which is how a neighbour can be trimmed before its own
// visit. References stay valid while other entries are added, since a `std::map` does not move its
// nodes.
TileManager::BorderInfo& TileManager::GetBorderInfo(int i, int j, Direction direction) {
    if (borders.Width() == 0) {
        const ElementTypeMap& map = LevelController::LevelMap();
        borders = Grid<std::map<Direction, BorderInfo>>(map.Width(), map.Height());
    }
    BorderInfo& info = borders(i, j)[direction];
    info.pool = borderPool ? &*borderPool : nullptr;
    return info;
}

void TileManager::GenerateTileMap(const ElementTypeMap& map) {
    for (std::optional<Pool>* pool : {&cellPool, &borderPool, &outerCornerPool, &innerCornerPool})
        if (*pool) (*pool)->ReturnToPoolEverything();
    const int w = map.Width();
    const int h = map.Height();
    // `CellCenter` reads this, so it is set before the first tile is placed.
    levelWidth = w;
    // The old entries still hold pieces that have just gone back to the pool, along with their
    // summed trims. Kept, they would move pieces now in use elsewhere and shorten the new borders
    // again.
    borders = Grid<std::map<Direction, BorderInfo>>(w, h);
    cellCount = innerCornerCount = outerCornerCount = stripCount = 0;

    for (int y = -2; y <= -1; ++y)
        for (int x = -topTilesWidth; x < w + topTilesWidth; ++x)
            PlacePiece(cellPool, CellCenter(x, y), 0, cellCount);

    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            if (map(x, y) == LevelElement::Type::Wall)
                ApplyWallRules(map, x, y);
            else
                ApplyFloorRules(map, x, y);
        }

    // Two long strips along the front, beyond the board on both sides.
    const float posY = LevelController::PosY();
    const float z = LevelController::StartZ() + STRIP_Z;
    const float halfWidth = float(w) / 2;
    // At a width of 5 with a wall in the corner, the strip is centred at -12.5 and ends at -2.5,
    // flush with the board. Beside a floor cell it ends at -2.82, leaving room for the inner
    // corner placed there.
    const float leftX =
        -halfWidth - STRIP_LENGTH / 2 - (map(0, 0) == LevelElement::Type::Wall ? 0 : STRIP_GAP);
    const float rightX =
        halfWidth + STRIP_LENGTH / 2 + (map(w - 1, 0) == LevelElement::Type::Wall ? 0 : STRIP_GAP);
    for (const float x : {leftX, rightX})
        if (Transform* strip = PlacePiece(borderPool, {x, posY, z}, 0, stripCount))
            strip->SetLocalScale({STRIP_LENGTH, 1, 1});
}

// Borders towards walls are left to the walls, so none is placed twice. Row 0 gets no front
// border, because the floor continues ahead of it.
void TileManager::ApplyFloorRules(const ElementTypeMap& map, int x, int y) {
    const int w = map.Width();
    const int h = map.Height();
    const Vector3 p = CellCenter(x, y);
    PlacePiece(cellPool, p, 0, cellCount);

    if (x == w - 1) {
        BorderInfo& right = GetBorderInfo(x, y, Direction::Right);
        right.SetPos(p + HALF * RIGHT, -90);
        if (y == 0) {
            Trim(right, SHORT_SHIFT, BACK, SHORT_TRIM);
            PlacePiece(innerCornerPool, p + HALF * RIGHT + FRONT_EDGE * FORWARD, 0, innerCornerCount);
        }
    }
    if (x == 0) {
        BorderInfo& left = GetBorderInfo(x, y, Direction::Left);
        left.SetPos(p + HALF * LEFT, 90);
        if (y == 0) {
            Trim(left, SHORT_SHIFT, BACK, SHORT_TRIM);
            PlacePiece(innerCornerPool, p + HALF * LEFT + FRONT_EDGE * FORWARD, 90, innerCornerCount);
        }
    }
    // On a board one column wide both corner blocks run, and the back border is trimmed at both
    // ends.
    if (y == h - 1) {
        GetBorderInfo(x, y, Direction::Back).SetPos(p + HALF * BACK, 0);
        if (x == 0) {
            PlacePiece(outerCornerPool, p + HALF * LEFT + HALF * BACK, 90, outerCornerCount);
            Trim(GetBorderInfo(0, y, Direction::Left), SHORT_SHIFT, FORWARD, SHORT_TRIM);
            Trim(GetBorderInfo(0, y, Direction::Back), SHORT_SHIFT, RIGHT, SHORT_TRIM);
        }
        if (x == w - 1) {
            PlacePiece(outerCornerPool, p + HALF * RIGHT + HALF * BACK, 0, outerCornerCount);
            Trim(GetBorderInfo(x, y, Direction::Right), SHORT_SHIFT, FORWARD, SHORT_TRIM);
            Trim(GetBorderInfo(x, y, Direction::Back), SHORT_SHIFT, LEFT, SHORT_TRIM);
        }
    }
}

// A border's angle follows the side its floor lies on: 0 for floor ahead, 90 for floor to the
// right, -90 to the left and 180 behind. The floor cells' edge borders follow the same rule.
void TileManager::ApplyWallRules(const ElementTypeMap& map, int x, int y) {
    const int w = map.Width();
    const int h = map.Height();
    const Vector3 p = CellCenter(x, y);
    // Both tests are false outside the board, so what lies beyond the edge counts as neither floor
    // nor wall.
    const auto isFloor = [&map](int cx, int cy) {
        return map.Contains({cx, cy}) && map(cx, cy) != LevelElement::Type::Wall;
    };
    const auto isWall = [&map](int cx, int cy) {
        return map.Contains({cx, cy}) && map(cx, cy) == LevelElement::Type::Wall;
    };
    const auto border = [this, x, y](Direction direction) -> BorderInfo& {
        return GetBorderInfo(x, y, direction);
    };

    // The right side.
    if (x < w - 1) {
        if (isFloor(x + 1, y)) {
            border(Direction::Right).SetPos(p + HALF * RIGHT, 90);
            // With floor both to the right and ahead, this wall's own corner juts into the floor,
            // so both borders that meet there are its own.
            if (y > 0 && isFloor(x, y - 1)) {
                PlacePiece(innerCornerPool, p + HALF * RIGHT + HALF * FORWARD, 90, innerCornerCount);
                Trim(border(Direction::Right), LONG_SHIFT, BACK, LONG_TRIM);
                Trim(border(Direction::Forward), LONG_SHIFT, LEFT, LONG_TRIM);
            }
            // Row 0 has open floor ahead of it that is not in the map, so this corner needs no
            // test of a cell in front.
            if (y == 0) {
                PlacePiece(innerCornerPool, p + HALF * RIGHT + FRONT_EDGE * FORWARD, 90, innerCornerCount);
                Trim(border(Direction::Right), SHORT_SHIFT, BACK, SHORT_TRIM);
                Trim(border(Direction::Forward), LONG_SHIFT, LEFT, LONG_TRIM);
            }
            if (y < h - 1 && isFloor(x, y + 1)) {
                PlacePiece(innerCornerPool, p + HALF * RIGHT + HALF * BACK, 180, innerCornerCount);
                Trim(border(Direction::Right), LONG_SHIFT, FORWARD, LONG_TRIM);
                Trim(border(Direction::Back), LONG_SHIFT, LEFT, LONG_TRIM);
            }
            // Here the wall's side meets the board's back edge. The other line of this corner is
            // the floor neighbour's back border, which is trimmed at the end of this method.
            if (y == h - 1) {
                PlacePiece(outerCornerPool, p + HALF * RIGHT + HALF * BACK, 90, outerCornerCount);
                Trim(border(Direction::Right), SHORT_SHIFT, FORWARD, SHORT_TRIM);
            }
        }
        // A corner where floor reaches into a bend of walls is placed by the wall at the bend.
        // With walls at (0, 0), (1, 0) and (0, 1) and floor at (1, 1), the wall at (0, 0) places
        // it and trims the right border of (0, 1) and the back border of (1, 0).
        if (isWall(x + 1, y)) {
            if (y > 0 && isFloor(x + 1, y - 1) && isWall(x, y - 1)) {
                PlacePiece(outerCornerPool, p + HALF * RIGHT + HALF * FORWARD, 90, outerCornerCount);
                Trim(GetBorderInfo(x, y - 1, Direction::Right), SHORT_SHIFT, FORWARD, SHORT_TRIM);
                Trim(GetBorderInfo(x + 1, y, Direction::Forward), SHORT_SHIFT, RIGHT, SHORT_TRIM);
            }
            if (y < h - 1 && isFloor(x + 1, y + 1) && isWall(x, y + 1)) {
                PlacePiece(outerCornerPool, p + HALF * RIGHT + HALF * BACK, 180, outerCornerCount);
                Trim(GetBorderInfo(x, y + 1, Direction::Right), SHORT_SHIFT, BACK, SHORT_TRIM);
                Trim(GetBorderInfo(x + 1, y, Direction::Back), SHORT_SHIFT, RIGHT, SHORT_TRIM);
            }
        }
    } else {
        // In the last column, the edge border of the floor cell ahead runs into this wall's front,
        // so the corner joins borders of two different cells.
        if (y > 0 && isFloor(x, y - 1)) {
            PlacePiece(outerCornerPool, p + HALF * RIGHT + HALF * FORWARD, 0, outerCornerCount);
            Trim(border(Direction::Forward), SHORT_SHIFT, LEFT, SHORT_TRIM);
            Trim(GetBorderInfo(x, y - 1, Direction::Right), SHORT_SHIFT, FORWARD, SHORT_TRIM);
        }
        if (y < h - 1 && isFloor(x, y + 1)) {
            PlacePiece(outerCornerPool, p + HALF * RIGHT + HALF * BACK, -90, outerCornerCount);
            Trim(border(Direction::Back), SHORT_SHIFT, LEFT, SHORT_TRIM);
            Trim(GetBorderInfo(x, y + 1, Direction::Right), SHORT_SHIFT, BACK, SHORT_TRIM);
        }
    }

    // The left side.
    if (x == 0) {
        if (y > 0 && isFloor(0, y - 1)) {
            PlacePiece(outerCornerPool, p + HALF * LEFT + HALF * FORWARD, 90, outerCornerCount);
            Trim(border(Direction::Forward), SHORT_SHIFT, RIGHT, SHORT_TRIM);
            Trim(GetBorderInfo(0, y - 1, Direction::Left), SHORT_SHIFT, FORWARD, SHORT_TRIM);
        }
        if (y < h - 1 && isFloor(0, y + 1)) {
            PlacePiece(outerCornerPool, p + HALF * LEFT + HALF * BACK, 180, outerCornerCount);
            Trim(border(Direction::Back), SHORT_SHIFT, RIGHT, SHORT_TRIM);
            Trim(GetBorderInfo(0, y + 1, Direction::Left), SHORT_SHIFT, BACK, SHORT_TRIM);
        }
    } else {
        if (isFloor(x - 1, y)) {
            border(Direction::Left).SetPos(p + HALF * LEFT, -90);
            if (y > 0 && isFloor(x, y - 1)) {
                PlacePiece(innerCornerPool, p + HALF * LEFT + HALF * FORWARD, 0, innerCornerCount);
                Trim(border(Direction::Left), LONG_SHIFT, BACK, LONG_TRIM);
                Trim(border(Direction::Forward), LONG_SHIFT, RIGHT, LONG_TRIM);
            }
            if (y == 0) {
                PlacePiece(innerCornerPool, p + HALF * LEFT + FRONT_EDGE * FORWARD, 0, innerCornerCount);
                Trim(border(Direction::Left), SHORT_SHIFT, BACK, SHORT_TRIM);
                Trim(border(Direction::Forward), LONG_SHIFT, RIGHT, LONG_TRIM);
            }
            if (y < h - 1 && isFloor(x, y + 1)) {
                PlacePiece(innerCornerPool, p + HALF * LEFT + HALF * BACK, -90, innerCornerCount);
                Trim(border(Direction::Left), LONG_SHIFT, FORWARD, LONG_TRIM);
                Trim(border(Direction::Back), LONG_SHIFT, RIGHT, LONG_TRIM);
            }
            if (y == h - 1) {
                PlacePiece(outerCornerPool, p + HALF * LEFT + HALF * BACK, 0, outerCornerCount);
                Trim(border(Direction::Left), SHORT_SHIFT, FORWARD, SHORT_TRIM);
            }
        }
        // The same bend mirrored. The wall at x - 1 was visited a column earlier, so its border is
        // already placed and the trim moves it at once.
        if (isWall(x - 1, y)) {
            if (y > 0 && isFloor(x - 1, y - 1) && isWall(x, y - 1)) {
                PlacePiece(outerCornerPool, p + HALF * LEFT + HALF * FORWARD, 0, outerCornerCount);
                Trim(GetBorderInfo(x, y - 1, Direction::Left), SHORT_SHIFT, FORWARD, SHORT_TRIM);
                Trim(GetBorderInfo(x - 1, y, Direction::Forward), SHORT_SHIFT, LEFT, SHORT_TRIM);
            }
            if (y < h - 1 && isFloor(x - 1, y + 1) && isWall(x, y + 1)) {
                PlacePiece(outerCornerPool, p + HALF * LEFT + HALF * BACK, -90, outerCornerCount);
                Trim(GetBorderInfo(x, y + 1, Direction::Left), SHORT_SHIFT, BACK, SHORT_TRIM);
                Trim(GetBorderInfo(x - 1, y, Direction::Back), SHORT_SHIFT, LEFT, SHORT_TRIM);
            }
        }
    }

    // The front and the back.
    if (y == 0)
        border(Direction::Forward).SetPos(p + FRONT_EDGE * FORWARD, 0);
    else if (isFloor(x, y - 1))
        border(Direction::Forward).SetPos(p + HALF * FORWARD, 0);

    // A wall in the last row has no back border. The back borders of floor cells beside it give
    // way to the outer corners placed above.
    if (y == h - 1) {
        if (x > 0 && isFloor(x - 1, h - 1))
            Trim(GetBorderInfo(x - 1, h - 1, Direction::Back), SHORT_SHIFT, LEFT, SHORT_TRIM);
        if (x < w - 1 && isFloor(x + 1, h - 1))
            Trim(GetBorderInfo(x + 1, h - 1, Direction::Back), SHORT_SHIFT, RIGHT, SHORT_TRIM);
    } else if (isFloor(x, y + 1)) {
        // Trims recorded for this border by the corner rules above are applied now that it has a
        // piece.
        border(Direction::Back).SetPos(p + HALF * BACK, 180);
    }
}

} // namespace Corvane::Stavoro
