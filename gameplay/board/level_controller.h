#pragma once

// The level on the board. It turns a level's data into board elements, keeps the grid of what stands
// where and the list of the elements on the board, recomputes after every change who can be tapped, takes
// passengers off the board as they leave for the dock, puts them back when they return, and decides the
// win. There is one board per launch, so its state is static.
//
// Invariants:
// - The level it loads keeps the promises of `CheckBoard`, as every level read from a file does.
// - An element is on the board while it is in `LevelElements()`, not submitted, and its cell holds its
//   kind; a passenger's cell may hold another passenger's, since a shuffle exchanges passengers without
//   rewriting their cells. A passenger that is walking off is submitted; one in the dock or a bus is out of
//   the list.
// - `HighlightedElements()` is the set that the last `OnMapChanged` found, in its order.
// - Every change of the board ends in `OnMapChanged`, whose callbacks come highlight first, then
//   unhighlight, then `OnMapUpdated` on each element in placement order.

#include "framework/skins/skin_data.h"
#include "gameplay/board/board_geometry.h"
#include "gameplay/board/tile_manager.h"
#include "gameplay/elements/base_character_behavior.h"
#include "gameplay/levels/element_type_map.h"
#include "gameplay/levels/level_database.h"
#include "gameplay/levels/level_save.h"
#include "platform/scene/game_object.h"

#include <optional>
#include <vector>

namespace Corvane::Stavoro {

class DockBehavior;
class ElementSpecialEffect;
class EnvironmentBehavior;

/// A box around the board, for whatever must stand clear of it.
struct BoardBounds {
    Vector3 center;
    Vector3 extents; ///< Half-sizes.
};

class LevelController final : public Component {
public:
    LevelDatabase database;
    Ref<TileManager> tileManager;
    float levelElementSize = 1;
    float startZ = 4.5f;
    float posY = 0;

    /// Brings up the element kinds, the effects, the environment, the dock and the tiles.
    void Init();

    /// Unloads what is on the board, then loads the level at that display index (0-based) and calls
    /// `onLoaded` at the end. A level past the end of the list is drawn, and a retry plays the same one.
    static void LoadLevel(int levelIndex, SimpleCallback onLoaded = nullptr);

    /// Sends every element back to its pool and empties the dock and the bus lane. The grid, the level's
    /// data and the tiles stay until the next load.
    static void UnloadStage();

    /// Input on, and three passengers go back from the dock to the board.
    static void Revive();

    static LevelController* Instance();
    static bool IsStageLoaded();
    static const LevelData* LoadedStageData();
    static const ElementTypeMap& LevelMap();
    static const std::vector<LevelElementBehavior*>& LevelElements();
    static const std::vector<LevelElementBehavior*>& HighlightedElements();
    static BoardGeometry Geometry();
    static float StartZ();
    static float PosY();

    /// Null until the environment is up.
    static EnvironmentBehavior* Environment();
    static DockBehavior* Dock();

    /// The difficulty switch's answer for the loaded level: effects other than `Reserved` are dropped.
    static bool IsDisableSpecialEffects();

    static int MaxReachedLevelIndex();
    static int DisplayLevelNumber();
    static int RealLevelNumber();

    /// The loaded level's coins, or -1 without one.
    static int CurrentReward();

    /// Places an element of the level on its cell. Off the board it logs an error and makes nothing; a
    /// kind without objects only writes the grid. `overrideExisting` changes nothing: the cell is
    /// overwritten either way.
    static LevelElementBehavior* SpawnLevelObject(ElementData objectData, bool overrideExisting,
                                                  bool recalculateMap);
    static LevelElementBehavior* SpawnLevelObject(LevelElement::Type type, ElementPosition position,
                                                  bool overrideExisting, bool recalculateMap);

    /// An element that stands off the board, at a world position; the grid is not touched.
    static LevelElementBehavior* SpawnLevelObject(LevelElement::Type type, Vector3 position);

    /// Recomputes who can be tapped and tells every element on the board. `skipSpecialEffectUpdates` for
    /// changes that are not the player's moves.
    static void OnMapChanged(bool firstSpawn, bool skipSpecialEffectUpdates);

    /// A tapped passenger starts walking: its cell empties, its neighbours hear of it, the board updates.
    static void SubmitElement(BaseCharacterBehavior* element, ElementPosition position);

    /// A walk off the board has ended: into the dock, or back to its cell when the dock filled meanwhile.
    static void OnElementSubmittedToSlot(BaseCharacterBehavior* element, bool instant);

    /// A passenger comes back to the board: revive, undo, the walk back from a full dock.
    static void PlaceElementOnMap(LevelElementBehavior* element, ElementPosition position,
                                  bool skipSpecialEffectUpdates);

    /// Takes a passenger out of play for good, without returning its object to its pool.
    static void RemoveUnplayableElement(LevelElementBehavior* element, bool skipSpecialEffectUpdates);

    /// Sends what stands on the cell back to its pool.
    static void RemoveLevelObject(ElementPosition position, bool recalculateMap);

    /// After every completed match or departing bus: wins once the dock is empty and nothing playable is
    /// left on the board.
    static void OnMatchComplete();

    /// The dock is full and nobody in it can leave: the level is lost.
    static void OnSlotsFilled();

    /// The dock has room.
    static bool SubmitIsAllowed();

    /// Reports a taken tap to the level's tutorial.
    static void OnElementClicked(BaseCharacterBehavior* element, ElementPosition position);

    static LevelElement::Type GetElementType(ElementPosition position);
    static Vector3 GetPosition(ElementPosition position);
    static Vector3 GetPosition(int x, int y) { return GetPosition(ElementPosition{x, y}); }
    static BoardBounds GetBounds(int levelWidth, int levelHeight);

    /// What stands on the cell and is not submitted; null for nothing.
    static LevelElementBehavior* GetLevelElement(ElementPosition position);

    /// Of the four neighbours, forward, right, back and left, those on the board with an element.
    static std::vector<LevelElementBehavior*> GetNeighborBehaviours(ElementPosition position);

    /// The passengers on the board, in placement order; with `ignoreSpecialEffects`, only those without
    /// an effect.
    static std::vector<LevelElementBehavior*> GetActiveBlocks(bool ignoreSpecialEffects);
    static std::vector<LevelElementBehavior*> GetLevelElementsByType(LevelElement::Type type);

    static bool IsNeighbor(ElementPosition basePosition, ElementPosition neighborPosition);
    static bool HasEmptyNeighbor(ElementPosition position);
    static int GetTotalEmptyNeighbors(ElementPosition position);

    /// The configured template of the effect; null when the database has none.
    static const ElementSpecialEffect* GetSpecialEffect(SpecialEffectType type);

    /// Both the display index, from 0.
    static int GetCurrentLevel();
    static int GetCurrentLevelNumber() { return GetCurrentLevel(); }

    static bool CheckCurrentLevelHasTutorial();

    /// Keeps the furthest level reached inside the list, once its last level is won.
    static void ClampMaxReachedLevel();

    void EachLateFrame() override;
    void WhenDestroyed() override;

private:
    /// Places one element of the level's own data, which keeps any effect dropped for the run.
    static LevelElementBehavior* SpawnElement(ElementData& objectData, bool recalculateMap);

    void SpawnEnvironment();
    void OnSkinSelected(ISkinData* skin);
    void OnMatchCompleted();

    /// Reports the won level's passengers, on the board and in the spawners' queues, to the season's
    /// collect mission. They are counted by colour and sent once for each, so that a big level costs one
    /// write of the season file, not one for every passenger.
    static void UpdateSliderInfo();
    void AdjustCameraChanges(const LevelData& level);
};

} // namespace Corvane::Stavoro
