/*
 * Scrolls the level map. Drags and glides put their move in `mouseMoveDeltaY` and call
 * `ScrollMap`, which holds it to the limits, places the loaded chunks, adds and drops chunks at
 * both edges, and takes the result as the next starting point. The two springs place the chunks
 * directly instead. Glide and springs share `rubberCase`, so starting one stops the other. `Show`
 * measures the camera before it builds chunks, since their scale and heights depend on the visible
 * size.
 */
#include "screens/map/map_behavior.h"

#include "framework/tween/ease.h"
#include "framework/tween/tween.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "platform/core/launch.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "screens/map/input_controller.h"

#include <algorithm>
#include <cmath>

namespace Pellio {
namespace {

/// How far in front of the camera the map lies, in world units.
constexpr float MAP_DISTANCE = 20;

/// How far past a limit a drag may pull the map, in map units.
constexpr float RUBBER_REACH = 0.1f;

/// A chunk is taken away once it is this far off the screen, so that one at the edge does not flicker.
constexpr float CHUNK_KEEP_MARGIN = 0.05f;

constexpr float RUBBER_DURATION = 0.3f;
constexpr float LEAVING_CHUNK_INTERVAL = 0.5f;

/// A glide of this speed (map units a frame) or more lasts its longest; slower ones end sooner.
constexpr float FULL_GLIDE_SPEED = 0.1f;
constexpr float MAX_GLIDE_DURATION = 1;

/// A release that moved less than this in its last frame does not glide.
constexpr float MIN_GLIDE_SPEED = 0.001f;

constexpr float WIDE_ASPECT = 9.0f / 16.0f;

struct MapState {
    Ref<MapBehavior> instance;
};

float SineOut(float p) {
    return Ease::Interpolate(p, Ease::Type::SineOut);
}

/// The glide has met a limit when a step no longer moves the map.
bool NearlyEqual(float a, float b) {
    const float difference = std::abs(a - b);
    // The tolerance grows with the values: around 2 it is 0.000002. For two zeros it would be 0
    // and the strict comparison would fail, so the second bound makes them equal.
    return difference < 1e-6f * std::max(std::abs(a), std::abs(b)) ||
           difference < 8 * std::numeric_limits<float>::denorm_min();
}

// Destroys chunks from the back of the list, one per wait. The list belongs to the map and may
// grow during a wait. An entry whose chunk is already gone is dropped, but still takes its half
// second.
Routine RemoveLeavingChunks(std::vector<Ref<MapChunkBehavior>>* leaving) {
    while (!leaving->empty()) {
        co_await WaitForSeconds(LEAVING_CHUNK_INTERVAL);
        if (leaving->empty()) break;
        if (MapChunkBehavior* chunk = leaving->back().Get()) Destroy(chunk->Object());
        leaving->pop_back();
    }
}

} // namespace

MapBehavior* MapBehavior::Instance() {
    return Launch::State<MapState>().instance.Get();
}

int MapBehavior::MaxLevelReached() {
    return LevelController::MaxReachedLevelIndex();
}

MapChunkBehavior* MapBehavior::LowestLoadedChunk() const {
    return loadedChunks.empty() ? nullptr : loadedChunks.front().Get();
}

MapChunkBehavior* MapBehavior::HighestLoadedChunk() const {
    return loadedChunks.empty() ? nullptr : loadedChunks.back().Get();
}

void MapBehavior::EnableScroll() {
    if (MapBehavior* map = Instance()) {
        map->isScrollEnabled = true;
        map->isMouseDown = false;
    }
}

void MapBehavior::DisableScroll() {
    if (MapBehavior* map = Instance()) {
        map->isScrollEnabled = false;
        map->isMouseDown = false;
    }
}

// Receives both the opened and the closed event; `state` tells them apart. Dropping the press
// means that a drag cut short by a popup does not resume when it closes.
void MapBehavior::OnPopupStateChanged(IPopupWindow&, bool state) {
    isPopupOpened = state;
    isMouseDown = false;
}

Vector3 MapBehavior::ViewCenter() const {
    const Camera* camera = Camera::Main();
    if (!camera) return {0, 0, MAP_DISTANCE};
    const Transform& transform = camera->GetTransform();
    return transform.Position() + transform.Forward() * MAP_DISTANCE;
}

void MapBehavior::WhenCreated() {
    Launch::State<MapState>().instance = *this;
    loadedChunks.clear();
    isScrollEnabled = false;
    UIController::PopupOpened().Add(this, &MapBehavior::OnPopupStateChanged);
    UIController::PopupClosed().Add(this, &MapBehavior::OnPopupStateChanged);
}

void MapBehavior::WhenDestroyed() {
    UIController::PopupOpened().Remove(this);
    UIController::PopupClosed().Remove(this);
    MapLevelAbstractBehavior::UnloadStatic();
    MapState& state = Launch::State<MapState>();
    // A newer map may have registered itself already; its entry must stay.
    if (state.instance.Get() == this) state.instance = nullptr;
}

// Adds up the stops of chunk after chunk until the sum passes the level. With templates of 10 and
// 8 stops, level 12 gives id 1 and a sum of 18. Level 10 is in chunk 1 too, as levels count from
// 0.
int MapBehavior::GetLastReachedChunkId(int level, int& levelsUpToChunk) const {
    levelsUpToChunk = 0;
    if (level < 0 || data.chunks.empty()) return -1;
    const int templates = static_cast<int>(data.chunks.size());
    for (int id = 0;; ++id) {
        const int count = data.chunks[static_cast<size_t>(id % templates)]
                              .Prototype()
                              .GetComponent<MapChunkBehavior>()
                              ->LevelsCount();
        // A template without stops would never reach the level.
        if (count <= 0) return -1;
        levelsUpToChunk += count;
        if (levelsUpToChunk > level) return id;
    }
}

// `id` must not be negative. The map is set before `Init`, which reads the map's size. The caller
// still has to place the chunk and add it to `loadedChunks`.
MapChunkBehavior& MapBehavior::CreateChunk(int id, int startLevel) {
    const Prefab& chunkTemplate = data.chunks[static_cast<size_t>(id) % data.chunks.size()];
    GameObject& object = chunkTemplate.Instantiate(&GetTransform());
    auto& chunk = *object.GetComponent<MapChunkBehavior>();
    chunk.SetMap(*this);
    chunk.Init(id, startLevel);
    return chunk;
}

void MapBehavior::Show() {
    // The camera is put in its flat view just before the map shows, so the view is measured here.
    if (const Camera* camera = Camera::Main()) {
        // With an orthographic size of 5 and an aspect of 0.75, the height is 10 and the adjusted
        // width 5.625 instead of 7.5.
        visibleRectHeight = 2 * camera->orthographicSize;
        const float aspect = camera->Aspect();
        visibleRectWidth = data.adjustForWideScreenes && aspect >= WIDE_ASPECT
                               ? visibleRectHeight * WIDE_ASPECT
                               : visibleRectHeight * aspect;
    }
    if (data.chunks.empty() || visibleRectHeight <= 0) return;

    // Chunks of an earlier showing go the way that `Hide` sends them.
    Hide();
    isScrollEnabled = true;
    isMouseDown = false;

    int levelsUpToChunk = 0;
    const int id = std::max(0, GetLastReachedChunkId(MapSessionData::LastAccessedLevel(), levelsUpToChunk));
    const int levels = data.chunks[static_cast<size_t>(id) % data.chunks.size()]
                           .Prototype()
                           .GetComponent<MapChunkBehavior>()
                           ->LevelsCount();
    MapChunkBehavior& chunk = CreateChunk(id, std::max(0, levelsUpToChunk - levels));
    loadedChunks.push_back(chunk);

    // With the default offsets, a level 0.9 above the chunk's bottom gives 0.4 - 0.9 = -0.5. On
    // the first chunk a level only 0.1 up would give 0.3, which is cut to 0.2.
    float offset = data.currentLevelVerticalOffset - chunk.CurrentLevelPosition();
    if (id == 0) offset = std::min(offset, data.firstChunkMaxLevelVerticalOffset);

    chunk.SetPosition(0);
    currentLowestChunkPosY = 0;
    // The offset is applied like a drag that starts at 0, so the limits and the loading of
    // neighbours work as usual.
    mouseMoveDeltaY = offset;
    ScrollMap();
    CheckBottomChunks();
    CheckTopChunks();

    if (MapChunkBehavior* locked = FirstChunkWithLockedLevel();
        locked && locked->FirstDisabledLevelPostion() <= data.lastLevelVerticalOffset) {
        // The first `ScrollMap` tested the end limit before the chunks above existed. This one,
        // with a move of 0, only lifts a stop that is too low to the edge of the reach: from 0.3
        // to 0.6, and the spring then takes it to 0.7.
        ScrollMap();
        TopRubber(*locked);
    }
}

void MapBehavior::Hide() {
    isScrollEnabled = false;
    isMouseDown = false;
    KillActive(rubberCase);
    // They go from a list of their own, so that a `Show` in the meantime keeps its new chunks.
    for (const Ref<MapChunkBehavior>& chunk : loadedChunks) {
        if (!chunk) continue;
        chunk->Object().SetActive(false);
        leavingChunks.push_back(chunk);
    }
    loadedChunks.clear();
    // A running routine also takes the chunks just added; a second one on the same list would
    // remove them twice as fast.
    if (leavingChunks.empty() || leavingRoutine.IsRunning()) return;
    leavingRoutine = StartRoutine(RemoveLeavingChunks(&leavingChunks));
}

MapChunkBehavior* MapBehavior::FirstChunkWithLockedLevel() const {
    if (GameController::Data().InfiniteLevels()) return nullptr;
    for (const Ref<MapChunkBehavior>& chunk : loadedChunks)
        if (chunk && chunk->HasDisabledLevels()) return chunk.Get();
    return nullptr;
}

bool MapBehavior::IsStartHeldBack() const {
    const MapChunkBehavior* lowest = LowestLoadedChunk();
    return lowest && lowest->ChunkId() == 0 && lowest->Position() > data.firstChunkMaxLevelVerticalOffset;
}

// Stacks the chunks upwards, each on the top of the one before: from -0.3, with heights 0.8 and
// 0.6, they stand at -0.3 and 0.5. It neither loads chunks nor updates `currentLowestChunkPosY`.
void MapBehavior::SetChunksPosition(float position) {
    for (const Ref<MapChunkBehavior>& chunk : loadedChunks) {
        chunk->SetPosition(position);
        position += chunk->AdjustedHeight();
    }
}

void MapBehavior::ScrollMap() {
    if (loadedChunks.empty()) return;
    const float start = data.firstChunkMaxLevelVerticalOffset;
    float x = currentLowestChunkPosY + mouseMoveDeltaY;

    // Past the start the map follows the finger less and less, and no further than the reach.
    if (x > start && LowestLoadedChunk()->ChunkId() == 0) {
        // With the limit at 0.2, a move of 0.25 from there gives x = 0.45, which the clamp cuts to
        // 0.3. A move down has weight 0, so only the clamp can change x.
        const float weight = std::clamp(mouseMoveDeltaY, 0.0f, 1.0f);
        const float eased = SineOut(x - start);
        const float y = x + (start + eased - x) * weight;
        x = std::clamp(y, start, start + RUBBER_REACH);
    }
    SetChunksPosition(x);

    // The same past the end of a finite list, held at the first stop that is no level.
    if (MapChunkBehavior* locked = FirstChunkWithLockedLevel()) {
        const float end = data.lastLevelVerticalOffset;
        const float p = locked->FirstDisabledLevelPostion();
        if (p <= end) {
            // The stop belongs at `q` instead of `p`, so the whole stack shifts by q - p. At p =
            // 0.5 after a move of -0.1, the blend gives about 0.55, the clamp makes it 0.6, and
            // the stack rises by 0.1.
            const float eased = SineOut(end - p);
            const float weight = std::min(std::abs(mouseMoveDeltaY), 1.0f);
            const float q = std::clamp(p + (end + eased - p) * weight, end - RUBBER_REACH, end);
            SetChunksPosition(x + q - p);
        }
    }
    // The bottom check comes last because it takes the start of the next move from the lowest
    // chunk, which it may just have changed.
    CheckTopChunks();
    CheckBottomChunks();
}

// Adds chunks while the stack ends at or below the top edge: with its top at 0.9, the next chunk
// stands at 0.9. One chunk always stays, as its neighbours are numbered from it. Chunks need a
// height above 0, or the second loop would not end.
void MapBehavior::CheckTopChunks() {
    while (loadedChunks.size() > 1 && HighestLoadedChunk()->Position() > 1 + CHUNK_KEEP_MARGIN) {
        Destroy(HighestLoadedChunk()->Object());
        loadedChunks.pop_back();
    }
    while (!loadedChunks.empty()) {
        MapChunkBehavior& highest = *HighestLoadedChunk();
        const float top = highest.Position() + highest.AdjustedHeight();
        if (top > 1) break;
        MapChunkBehavior& next =
            CreateChunk(highest.ChunkId() + 1, highest.StartLevelCount() + highest.LevelsCount());
        next.SetPosition(top);
        loadedChunks.push_back(next);
    }
}

void MapBehavior::CheckBottomChunks() {
    while (loadedChunks.size() > 1 &&
           LowestLoadedChunk()->Position() + LowestLoadedChunk()->AdjustedHeight() < -CHUNK_KEEP_MARGIN) {
        Destroy(LowestLoadedChunk()->Object());
        loadedChunks.erase(loadedChunks.begin());
    }
    while (!loadedChunks.empty() && LowestLoadedChunk()->Position() >= 0 &&
           LowestLoadedChunk()->ChunkId() != 0) {
        MapChunkBehavior& lowest = *LowestLoadedChunk();
        const int id = lowest.ChunkId() - 1;
        // The stops are counted on the template because `Init` needs the first level: below a
        // chunk that starts at level 18, one with 8 stops starts at 10.
        const int levels = data.chunks[static_cast<size_t>(id) % data.chunks.size()]
                               .Prototype()
                               .GetComponent<MapChunkBehavior>()
                               ->LevelsCount();
        MapChunkBehavior& previous = CreateChunk(id, lowest.StartLevelCount() - levels);
        previous.SetPosition(lowest.Position() - previous.AdjustedHeight());
        loadedChunks.insert(loadedChunks.begin(), previous);
    }
    // Every move is applied from where the last one left the map.
    mousePressPosY = PointerHeight();
    mouseMoveDeltaY = 0;
    if (!loadedChunks.empty()) currentLowestChunkPosY = LowestLoadedChunk()->Position();
}

// A share of the screen's pixel height, the same unit as chunk positions: 480 of 1920 pixels is
// 0.25. It is 0 without a main camera.
float MapBehavior::PointerHeight() {
    const Camera* camera = Camera::Main();
    const float pixels = camera ? static_cast<float>(camera->PixelSize().y) : 0;
    return pixels > 0 ? InputController::MousePosition().y / pixels : 0;
}

void MapBehavior::EachFrame() {
    if (!isScrollEnabled || loadedChunks.empty()) return;
    mousePosition = InputController::MousePosition();
    if (isPopupOpened) return;

    if (InputController::WasClickPressed()) {
        mousePressPosY = mousePrevFramePosY = PointerHeight();
        // A spring moves the chunks without updating this value, and the press may stop it
        // halfway, so it is read from the chunk again.
        currentLowestChunkPosY = LowestLoadedChunk()->Position();
        isMouseDown = true;
        lastFrameMoveY = 0;
        KillActive(rubberCase);
    } else if (InputController::WasClickReleased()) {
        // The press came while a popup was open or scrolling was off, or it has been dropped
        // since.
        if (!isMouseDown) return;
        isMouseDown = false;
        if (IsStartHeldBack()) {
            BottomRubber();
        } else if (MapChunkBehavior* locked = FirstChunkWithLockedLevel()) {
            // With the end of the list in sight the map only springs back, and does not glide.
            if (locked->FirstDisabledLevelPostion() <= data.lastLevelVerticalOffset) TopRubber(*locked);
        } else {
            mouseReleasePosY = PointerHeight();
            // A finger usually leaves in a frame after its last move: that move is then the speed.
            float velocity = mouseReleasePosY - mousePrevFramePosY;
            if (std::abs(velocity) <= MIN_GLIDE_SPEED) velocity = lastFrameMoveY;
            if (std::abs(velocity) > MIN_GLIDE_SPEED) ContinuousScroll(velocity);
        }
    } else if (isMouseDown) {
        const float height = PointerHeight();
        lastFrameMoveY = height - mousePrevFramePosY;
        mousePrevFramePosY = height;
        // `ScrollMap` sets `mousePressPosY` to the pointer again, so this is the move since the
        // last frame, not that of the whole drag.
        mouseMoveDeltaY = height - mousePressPosY;
        ScrollMap();
    }
}

// Moves the map by a step that shrinks to 0. A speed of 0.05 glides for 0.5, and 0.2 for the
// longest time, 1. Held at the start, a map at 0.3 is clamped to 0.3 again; the unchanged position
// ends the glide, and `OnGlideEnded` starts the spring.
void MapBehavior::ContinuousScroll(float velocity) {
    const float duration = std::min(std::abs(velocity) / FULL_GLIDE_SPEED, MAX_GLIDE_DURATION);
    KillActive(rubberCase);
    rubberCase = Tween::DoFloat(velocity, 0, duration,
                                [this](float step) {
                                    const float before = currentLowestChunkPosY;
                                    mouseMoveDeltaY += step;
                                    ScrollMap();
                                    if (NearlyEqual(currentLowestChunkPosY, before)) {
                                        // Held at a limit: the glide is over.
                                        KillActive(rubberCase);
                                        OnGlideEnded();
                                    }
                                })
                     ->SetEasing(Ease::Type::SineOut)
                     ->SetOwner(this)
                     ->OnComplete(this, [this] { OnGlideEnded(); });
}

void MapBehavior::OnGlideEnded() {
    if (IsStartHeldBack()) {
        BottomRubber();
    } else if (MapChunkBehavior* locked = FirstChunkWithLockedLevel();
               locked && locked->FirstDisabledLevelPostion() <= data.lastLevelVerticalOffset) {
        TopRubber(*locked);
    }
}

// Needs a loaded chunk; both callers have made sure of one through `IsStartHeldBack`.
void MapBehavior::BottomRubber() {
    KillActive(rubberCase);
    rubberCase = Tween::DoFloat(LowestLoadedChunk()->Position(), data.firstChunkMaxLevelVerticalOffset,
                                RUBBER_DURATION, [this](float position) { SetChunksPosition(position); })
                     ->SetEasing(Ease::Type::QuadOut)
                     ->SetOwner(this);
}

void MapBehavior::TopRubber(MapChunkBehavior& chunk) {
    KillActive(rubberCase);
    const float end = data.lastLevelVerticalOffset;
    // Turns heights of the stop into heights of the lowest chunk. With the chunk at -0.5, the stop
    // at 0.6 and the end at 0.7, `base` is -0.4, and the tween moves the chunk from -0.5 to -0.4.
    const float base = currentLowestChunkPosY + end - chunk.FirstDisabledLevelPostion();
    rubberCase =
        Tween::DoFloat(chunk.FirstDisabledLevelPostion(), end, RUBBER_DURATION,
                       [this, base, end](float position) { SetChunksPosition(base - end + position); })
            ->SetEasing(Ease::Type::QuadOut)
            ->SetOwner(this);
}

} // namespace Pellio
