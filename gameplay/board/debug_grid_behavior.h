#pragma once

// An overlay for looking into a board: a tile over each cell that carries a label and a tint. The game
// never makes one; the gallery draws a board's route distances with it.

#include "gameplay/board/map_utils.h"
#include "platform/scene/game_object.h"

#include <string>

namespace Platform {
class SpriteRenderer;
class Text;
} // namespace Platform

namespace Corvane::Stavoro {

class DebugGridBehavior final : public Component {
public:
    /// Tiles sit this far behind their cell's centre, so that they do not hide what stands on it.
    static constexpr float BACK_OFFSET = 0.1f;
    static constexpr float TINT_ALPHA = 0.3f;

    Ref<Text> textComponent;
    Ref<SpriteRenderer> spriteRenderer;

    /// Clears any overlay, then puts a copy of `cellTemplate` (which carries this component) over each cell
    /// of a board of that size, labelled with its cell.
    static void SpawnGrid(const Prefab& cellTemplate, int width, int height);
    /// The tile of a cell; null off the overlay.
    static DebugGridBehavior* Get(int x, int y);
    static void Set(int x, int y, Color color, const std::string& text);
    /// Each cell's value in a search from one cell: its distance, or what marks it free or blocked.
    static void DrawDebugPath(const DistanceMap& path);
    /// Each cell's kind.
    static void DrawDebugMap(const ElementTypeMap& map);
    static void Clear();
    static const Stavoro::Grid<Ref<DebugGridBehavior>>& Grid();
};

} // namespace Corvane::Stavoro
