#pragma once

// The level map behind the main menu: chunks of road with level stops, stacked without gaps and repeated
// without end, drawn on the main camera in its flat view. Only the chunks near the screen exist.
//
// Heights are shares of the visible height ("map units"), from the bottom edge of the screen up. The
// bottom of the first chunk never stands above `firstChunkMaxLevelVerticalOffset` + 0.1, and with a finite
// list the first stop past its end never comes below `lastLevelVerticalOffset` - 0.1; a release springs
// the map back within both limits.

#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "screens/map/map_chunk_behavior.h"
#include "screens/map/map_data.h"

#include <vector>

namespace Pellio {

class MapBehavior final : public Component {
public:
    MapData data;

    /// Null while there is no map.
    static MapBehavior* Instance();

    /// The furthest level reached, 0-based.
    static int MaxLevelReached();

    /// Lowest first.
    const std::vector<Ref<MapChunkBehavior>>& LoadedChunks() const { return loadedChunks; }
    MapChunkBehavior* LowestLoadedChunk() const;
    MapChunkBehavior* HighestLoadedChunk() const;

    /// In world units.
    float MapVisibleRectWidth() const { return visibleRectWidth; }
    float MapVisibleRectHeight() const { return visibleRectHeight; }

    /// Builds the chunks around the last accessed level and lets the map scroll.
    void Show();

    /// Stops the map at once and takes its chunks away, one every half second.
    void Hide();

    /// Whether the map follows the pointer. Pages that cover the map switch it off.
    static void EnableScroll();
    static void DisableScroll();
    bool IsScrollEnabled() const { return isScrollEnabled; }

    /// An open popup freezes dragging; a running glide or spring goes on.
    void OnPopupStateChanged(IPopupWindow& popup, bool state);

    /// The chunk that holds that level, counting chunk ids from 0, and how many levels the chunks up to
    /// and including it hold; -1 for a negative level.
    int GetLastReachedChunkId(int level, int& levelsUpToChunk) const;

    /// Where the camera looks: the centre of the visible area, in world space.
    Vector3 ViewCenter() const;

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    MapChunkBehavior& CreateChunk(int id, int startLevel);
    void ScrollMap();
    void SetChunksPosition(float position);
    void CheckTopChunks();
    void CheckBottomChunks();
    void ContinuousScroll(float velocity);
    void OnGlideEnded();
    void BottomRubber();
    void TopRubber(MapChunkBehavior& chunk);

    /// The first loaded chunk with a stop past the end of the list, with a finite list; else null.
    MapChunkBehavior* FirstChunkWithLockedLevel() const;
    bool IsStartHeldBack() const;
    static float PointerHeight();

    std::vector<Ref<MapChunkBehavior>> loadedChunks;
    /// Chunks of an earlier `Hide`, still going one by one.
    std::vector<Ref<MapChunkBehavior>> leavingChunks;
    float visibleRectWidth = 0;
    float visibleRectHeight = 0;

    bool isScrollEnabled = false;
    bool isMouseDown = false;
    bool isPopupOpened = false;
    float mousePressPosY = 0;
    float mouseReleasePosY = 0;
    float mousePrevFramePosY = 0;
    float mouseMoveDeltaY = 0;
    /// The pointer's move in the last frame that it was held.
    float lastFrameMoveY = 0;
    float currentLowestChunkPosY = 0;
    Vector2 mousePosition;
    TweenHandle rubberCase;
    RoutineHandle leavingRoutine;
};

} // namespace Pellio
