/*
 * Lays a labelled tile over each cell of a board and rewrites the labels on demand. `SpawnGrid`
 * builds the tiles and records them in one shared grid, and the drawing methods reach them through
 * `Set`, which finds a tile by its cell. `SpawnGrid` has to come first: with no overlay up,
 * drawing changes nothing.
 */
#include "gameplay/board/debug_grid_behavior.h"

#include "gameplay/board/level_controller.h"
#include "platform/core/launch.h"
#include "platform/scene/visuals/sprite_renderer.h"
#include "platform/text/text.h"

#include <fmt/format.h>

namespace Corvane::Stavoro {
namespace {

struct DebugGridState {
    Stavoro::Grid<Ref<DebugGridBehavior>> activeGridElements;
};

DebugGridState& State() {
    return Launch::State<DebugGridState>();
}

Color Tint() {
    return {1, 1, 1, DebugGridBehavior::TINT_ALPHA};
}

/// Every tile of the overlay, labelled in turn.
template <class Label>
void LabelEach(int width, int height, Label label) {
    // A map larger than the overlay does no harm, since `Set` passes over cells that have no tile;
    // a smaller one leaves the tiles beyond it with their old labels.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) DebugGridBehavior::Set(x, y, Tint(), label(ElementPosition{x, y}));
}

} // namespace

void DebugGridBehavior::SpawnGrid(const Prefab& cellTemplate, int width, int height) {
    // The old tiles are reachable only through the grid replaced below, so they have to be
    // destroyed before it is overwritten.
    Clear();
    auto& grid = State().activeGridElements;
    grid = Stavoro::Grid<Ref<DebugGridBehavior>>(width, height);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            GameObject& copy = cellTemplate.Instantiate();
            Transform& transform = copy.GetTransform();
            transform.SetLocalRotation(Quaternion());
            transform.SetLocalScale(1);
            transform.SetPosition(LevelController::GetPosition({i, j}) - Vector3{0, 0, BACK_OFFSET});
            auto* tile = copy.GetComponent<DebugGridBehavior>();
            // The template itself must carry the component on its root object, or no label could
            // be set later.
            if (!tile)
                throw std::logic_error("The grid's template \"" + cellTemplate.Name() + "\" has no tile");
            // Stored before `Set` is called, because `Set` looks the tile up in this grid.
            grid(i, j) = tile;
            Set(i, j, Tint(), fmt::format("({}:{})", i, j));
        }
    }
}

DebugGridBehavior* DebugGridBehavior::Get(int x, int y) {
    const auto& grid = State().activeGridElements;
    return grid.Contains({x, y}) ? grid(x, y).Get() : nullptr;
}

void DebugGridBehavior::Set(int x, int y, Color color, const std::string& text) {
    DebugGridBehavior* tile = Get(x, y);
    if (!tile) return;
    // Either part may be absent from a template; the other is still updated.
    if (SpriteRenderer* sprite = tile->spriteRenderer) sprite->color = color;
    if (Text* label = tile->textComponent) label->SetText(text);
}

void DebugGridBehavior::DrawDebugPath(const DistanceMap& path) {
    LabelEach(path.Width(), path.Height(), [&](ElementPosition cell) { return std::to_string(path[cell]); });
}

void DebugGridBehavior::DrawDebugMap(const ElementTypeMap& map) {
    LabelEach(map.Width(), map.Height(),
              [&](ElementPosition cell) { return std::string(EnumName(map[cell])); });
}

void DebugGridBehavior::Clear() {
    auto& grid = State().activeGridElements;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (DebugGridBehavior* tile = grid(x, y)) Destroy(tile->Object());
    // An empty grid makes `Get` answer null for each cell until the next `SpawnGrid`.
    grid = {};
}

const Stavoro::Grid<Ref<DebugGridBehavior>>& DebugGridBehavior::Grid() {
    return State().activeGridElements;
}

} // namespace Corvane::Stavoro
